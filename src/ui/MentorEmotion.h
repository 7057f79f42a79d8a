#pragma once
// The mentor's mood in a monolog or dialog; each mood is one skin of the mentor's figure.

enum class MentorEmotion : int { Normal = 0, Panic = 1, Cunning = 2 };
