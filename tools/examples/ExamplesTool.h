#pragma once
// zorbalit-examples: runs lessons headlessly, exactly as a pupil's lesson starts would, and prints the
// examples (dump) or the cost of making them (stats).

#include <iosfwd>
#include <string>
#include <vector>

// Returns the exit status: 0 on success; 2 on bad arguments or an unknown lesson (one line on err, nothing
// on out); 1 when out fails to take the output (one line on err), for a cut-off dump must not pass for a
// whole one.
// LessonStarts, when given, receives the number of lessons the tool started.
int RunExamplesTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err,
                    long long* LessonStarts = nullptr);
