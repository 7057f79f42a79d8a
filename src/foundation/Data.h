#pragma once
// Base of the game's saved records. A loaded record is built without its constructor
// running; OnDeserializingData runs before its fields are filled, once for every record of
// the loaded graph, and calls the Update hook.

namespace Marvolt::Data {

class Data {
public:
    Data() = default;
    virtual ~Data() = default;

    // The load hook: does nothing here.
    virtual void Update() {}
    void OnDeserializingData() { Update(); }
};

} // namespace Marvolt::Data
