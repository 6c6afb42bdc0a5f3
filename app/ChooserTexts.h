#pragma once
// The text the chooser's description box shows while no lesson is picked. The lessons' own descriptions are
// in the lesson catalogue.

#include <string>
#include <vector>

// The seven lines on how the lessons work.
const std::vector<std::string>& GeneralText();
