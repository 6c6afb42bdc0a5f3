#pragma once
// The windows are drawn by Qt's raster engine, which hands a Wayland compositor its pictures in shared
// memory. Qt's Wayland client would still load EGL and Mesa at start (about 50 MB of a process's memory,
// measured under weston) for an OpenGL that no window of the program ever asks for.

// Called before the application object is made: tells Qt's Wayland client to load no buffer integration,
// unless the environment already chose one, and keeps the two lines Qt writes about that choice off the
// terminal. Changes nothing on other platforms.
void UseSharedMemoryBuffersOnWayland();
