#pragma once
// How strongly the scene behind a shown window or popup is blurred. A higher value is the
// stronger claim.

enum class BlurLayer : int {
    None = 0,
    // Light: behind dialogs, monologs and other small popups.
    Window = 1,
    // Strong: behind windows and the other popups.
    Menu = 2,
    // Dark: behind the chest popup.
    Chest = 3,
};
