#pragma once
// zorbalit-examples: runs lessons headlessly, exactly as a pupil's lesson starts would, and prints the
// examples (dump) or the cost of making them (stats).

#include <iosfwd>
#include <string>
#include <vector>

// Returns the exit status: 0 on success, 2 on bad arguments or an unknown lesson (one line on err,
// nothing on out).
int RunExamplesTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err);
