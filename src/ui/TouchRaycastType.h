#pragma once
// How a touch camera finds what is under a screen point.

enum class TouchRaycastType {
    Physics3D = 0, // a ray through the point, nearest box collider
    Physics2D = 1, // the first box collider containing the point on the plane z = 0
};
