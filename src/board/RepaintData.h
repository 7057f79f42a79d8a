#pragma once
// A hero's repaint in a saved step: the hero's cell and the picture its building shows
// after the repaint, so that an undo can show that picture again.

#include "common/Index.h"
#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <memory>
#include <string>

class RepaintData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    std::shared_ptr<::Index> Index;
    std::string SpriteName;

    RepaintData() = default;
    RepaintData(const ::Index& index, std::string spriteName)
        : Index(std::make_shared<::Index>(index)), SpriteName(std::move(spriteName)) {}

    NRBF_RECORD("RepaintData")
    template <class F> static void NrbfFields(F& f) {
        f("Index", &RepaintData::Index);
        f("SpriteName", &RepaintData::SpriteName);
    }
};
