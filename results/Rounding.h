#pragma once
// The rounding the windows after a lesson lay themselves out with.

// x to the nearest integer, halves to the even neighbour.
int Nearest(double X);
