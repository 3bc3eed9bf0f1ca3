// A circle's outline in the drawing colour in force, as a polygon of
// 16 ... 128 sides about 3 pixels long, its corners rounded to the nearest
// pixel: the phasors' and the epicycles' circles.
#pragma once

void drawCircleOutline(double cx, double cy, double radius);
