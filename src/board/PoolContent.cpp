#include "board/PoolContent.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"

#include <algorithm>

std::vector<engine::Ref<Content>>& PoolContent::Contents() {
    static std::vector<engine::Ref<Content>> contents;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] { contents.clear(); });
    }
    std::erase_if(contents, [](const engine::Ref<Content>& c) { return !c; });
    return contents;
}

engine::Vector3 PoolContent::Position() {
    PoolContent* pool = Instance();
    return pool ? pool->transform()->position() : engine::Vector3{};
}

int PoolContent::Count() { return static_cast<int>(Contents().size()); }

bool PoolContent::IsEmpty() {
    if (!Contents().empty())
        return false;
    engine::Log::Info("Pool content is empty");
    return true;
}

void PoolContent::SetContent(Content* content) {
    if (!content)
        return;
    auto& contents = Contents();
    if (std::find(contents.begin(), contents.end(), engine::Ref<Content>(content)) != contents.end())
        return;
    PoolContent* pool = Instance();
    if (pool)
        content->transform()->SetParent(pool->transform(), true);
    contents.emplace_back(content);
    content->Restore();
    content->transform()->SetPosition(Position());
}

engine::Vector3 PoolContent::GetSnapingPosition(const Index& index) {
    Cell* cell = Board::GetCell(index);
    engine::Vector3 at = cell ? cell->Position() : engine::Vector3{};
    PoolContent* pool = Instance();
    float rowScale = pool ? pool->transform()->lossyScale().y : 1.0f;
    return {at.x, Position().y + RowDistance * rowScale * static_cast<float>(index.y), at.z};
}

Content* PoolContent::TakeContent() {
    auto& contents = Contents();
    if (contents.empty())
        return nullptr;
    Content* piece = contents.back().get();
    contents.pop_back();
    return piece;
}

void PoolContent::GetContent(Cell* cell, const ContentData& contentData) {
    if (!cell || IsEmpty())
        return;
    Content* piece = TakeContent();
    auto& contents = Contents();
    cell->SetContent(piece);
    piece->SetData(contentData);
    piece->transform()->SetPosition(GetSnapingPosition(cell->index));
    piece->MoveToBoard(cell, static_cast<int>(contents.size()));
}
