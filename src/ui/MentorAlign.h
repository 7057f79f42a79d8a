#pragma once
// The mentor's place beside a monolog or dialog.

enum class MentorAlign : int { Left = 0, Center = 1, Right = 2 };
