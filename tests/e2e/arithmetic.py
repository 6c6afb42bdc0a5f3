"""What the pupil works out on paper: the example's value, the answers to give, the mark and the report.

Worked out here from exact fractions and the school's rules, independently of the program's own code.
"""

import re
from fractions import Fraction

SIGNS = {"+": lambda a, b: a + b, "-": lambda a, b: a - b,
         "·": lambda a, b: a * b, ":": lambda a, b: a / b}

EXAMPLE = re.compile(r"^(?P<a>.+?) (?P<sign>[-+·:]) (?P<b>.+?) = (?P<answer>.+)$")
MIXED = re.compile(r"^(?:(?P<whole>\d+)(?: (?P<num>\d+)/(?P<den>\d+))?|(?P<pnum>\d+)/(?P<pden>\d+))$")


def parse_mixed(text):
    """"2", "3/4" or "2 3/4" as (whole, numerator, denominator), exactly as written."""
    match = MIXED.match(text)
    if match is None:
        raise ValueError(f"not a mixed number: {text!r}")
    if match["pnum"] is not None:
        return 0, int(match["pnum"]), int(match["pden"])
    if match["num"] is None:
        return int(match["whole"]), 0, 1
    return int(match["whole"]), int(match["num"]), int(match["den"])


def value(mixed):
    whole, num, den = mixed
    return whole + Fraction(num, den)


def parse_example(text):
    """The example line "a sign b = ?" (or "= answer"): the two operands, the sign and what follows "="."""
    match = EXAMPLE.match(text)
    if match is None:
        raise ValueError(f"not an example line: {text!r}")
    return parse_mixed(match["a"]), match["sign"], parse_mixed(match["b"]), match["answer"]


def normal_form(fraction):
    """Whole part extracted, fraction reduced; a whole number has numerator 0 and denominator 1."""
    whole = fraction.numerator // fraction.denominator
    rest = fraction - whole
    return whole, rest.numerator, rest.denominator


def solve(a, sign, b):
    return normal_form(SIGNS[sign](value(a), value(b)))


def mixed_text(mixed):
    whole, num, den = mixed
    if num == 0:
        return str(whole)
    return f"{num}/{den}" if whole == 0 else f"{whole} {num}/{den}"


# The faults a walk makes on purpose, with the verdict each must draw.
WRONG, WHOLE_NOT_EXTRACTED, NOT_REDUCED = "wrong", "whole part not extracted", "not reduced"
VERDICTS = {WRONG: "ОШИБКА!", WHOLE_NOT_EXTRACTED: "Выдели целую часть!", NOT_REDUCED: "Сократи дробь!",
            None: "ПРАВИЛЬНО!"}


def faulty_answer(solution, fault):
    """An answer to `solution` with the given fault, or None where the solution cannot have it."""
    whole, num, den = solution
    if fault == WRONG:
        return whole + 1, num, den
    if fault == WHOLE_NOT_EXTRACTED:
        # One whole moved into the fraction: the same value, the numerator not below the denominator.
        return (whole - 1, num + den, den) if whole >= 1 else None
    if fault == NOT_REDUCED:
        return (whole, 2 * num, 2 * den) if num > 0 else None
    raise ValueError(fault)


def mark(errors, whole_misses, reduction_misses):
    score = int(8 - errors - 0.5 * reduction_misses - 0.5 * whole_misses)
    if score == 8:
        return 5
    if score <= 4:
        return 2
    return 3 if errors + reduction_misses + whole_misses > 2 else 4


def report_lines(name, errors, whole_misses, reduction_misses):
    """The summary's lines, top to bottom, as alternatives where the program may join two of them: the
    advice about reducing goes onto the line before it when that line is narrow enough on screen."""
    grade = mark(errors, whole_misses, reduction_misses)
    lines = [f"Спасибо, {name}!"]
    if errors > 0:
        lines.append(f"Количество ошибок: {errors}.")
    elif grade == 5:
        lines.append("Прекрасная работа!")
    split = None
    misses = whole_misses + reduction_misses
    if misses > 0:
        lines.append(f"Количество недочетов: {misses}.")
        advice = "Обрати внимание на "
        if whole_misses > 0:
            advice += "выделение целой части" + ("" if reduction_misses > 0 else ".")
        lines.append(advice)
        if reduction_misses > 0:
            split = ("и " if whole_misses > 0 else "") + "сокращение дробей."
    lines.append(f"Твоя оценка: {grade}." if grade > 2 else "Постарайся впредь быть внимательнее.")
    if split is None:
        return [lines]
    advice_at = len(lines) - 2
    apart = lines[:advice_at + 1] + [split] + lines[advice_at + 1:]
    joined = lines[:advice_at] + [lines[advice_at] + split] + lines[advice_at + 1:]
    return [apart, joined]
