#pragma once
// What the buildings screens show for a level: its population.

class BuildInfo {
public:
    explicit BuildInfo(double score) : score(score) {}
    virtual ~BuildInfo() = default;

    double score = 0;
};
