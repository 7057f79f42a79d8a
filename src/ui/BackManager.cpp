#include "ui/BackManager.h"

#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/WindowManager.h"

void BackManager::Back() {
    if (!PopupManager::IsQueueEmpty())
        PopupManager::CloseLast();
    else if (!WindowManager::IsStackEmpty())
        WindowManager::CloseLast();
    else if (!MenuManager::IsStackEmpty())
        MenuManager::CloseLast();
}

bool BackManager::IsEmpty() {
    return PopupManager::IsQueueEmpty() && WindowManager::IsStackEmpty() && MenuManager::IsStackEmpty();
}

std::string BackManager::TopItemName() {
    std::string window = WindowManager::TopName();
    return window.empty() ? MenuManager::TopName() : window;
}
