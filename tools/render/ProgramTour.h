#pragma once
// A walk through the whole program as a pupil takes it, from the title window to the results table of twelve
// finished lessons, that saves a picture of every window in each state worth looking at.

#include "tools/render/Contrast.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Runs in a process whose application object exists and whose windows were not created yet: starts the
// program through program start, walks it, ends it through its own "закончить работу" and destroys the
// windows. Writes Folder/WINDOW-SIZE-STATE.png, one line per picture on stdout. Returns false, with one line
// on stderr, when a window did not come where the walk expected it or a picture could not be written.
// AfterStart, when given, runs once every window exists, before the first picture. With Contrast, every
// picture's texts are measured into it too.
bool TourProgram(const std::filesystem::path& Folder, const std::string& Size,
                 const std::function<void()>& AfterStart = {}, std::vector<TContrastRow>* Contrast = nullptr);
