#pragma once
// A piece moved to another render layer.

class ChangeLayerEventArgs {
public:
    int layer = 0;

    ChangeLayerEventArgs() = default;
    explicit ChangeLayerEventArgs(int layer) : layer(layer) {}
};
