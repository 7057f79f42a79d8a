#pragma once
// Makes the hero screens' templates known to the object pool: the two hero windows, the
// unlock popup and the pooled parts of the hero cards.

class HeroTemplates {
public:
    static void Register();
};
