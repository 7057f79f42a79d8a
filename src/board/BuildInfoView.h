#pragma once
// A pooled display of a building level's info: its population in short form.

#include "board/BuildInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/IPoolable.h"
#include "text/Text.h"

class BuildInfoView : public engine::Component, public Marvolt::IPoolable {
public:
    engine::Ref<Marvolt::Text> scoresLabel;

    void OnReturnToPool() override {}
    bool CanUse() const override { return true; }
    // Reports the labels that are missing.
    void Start() override;
    // Fills the labels from the record; a null record changes nothing.
    virtual void Initialization(const BuildInfo* buildInfo);
};
