// The recycled-cell list on a real scroll view: only the cells over the viewport exist, made from the
// source's templates and handed out again as they scroll out; positions, jumps and drags along the axis.
#include <gtest/gtest.h>

#include <string>

#include "client/progression/players/RecycledCellScroller.h"
#include "platform/engine/CloneMap.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Halvrek::Client {
namespace {

namespace Kit = ::Halvrek::UI;
using Progression::IRecycledCellSource;
using Progression::PointerEventData;
using Progression::RecycledCellList;
using Progression::RecycledCellScroller;
using Progression::RecycledCellView;

// A row template: a label below its root that the source writes the data index into.
struct Row final : Engine::Cloneable<Row>, RecycledCellView {
    Kit::Text* label = nullptr;
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(label); }
};

struct Source final : IRecycledCellSource {
    std::vector<float> lengths;
    std::vector<const Row*> templates;  // by data index modulo their number
    std::vector<int32_t> asked;
    int32_t GetNumberOfCells(RecycledCellList&) override { return static_cast<int32_t>(lengths.size()); }
    float GetCellViewSize(RecycledCellList&, int32_t i) override { return lengths.at(static_cast<size_t>(i)); }
    RecycledCellView* GetCellView(RecycledCellList& list, int32_t i, int32_t) override {
        asked.push_back(i);
        auto* row = dynamic_cast<Row*>(list.GetCellView(*templates.at(static_cast<size_t>(i) % templates.size())));
        if (row && row->label) row->label->text = std::to_string(i);
        return row;
    }
};

struct List {
    Kit::Testing::Rig rig;
    Engine::GameObject& view = rig.Ui("View");
    Engine::GameObject& content = rig.Ui("Content", &view);
    Kit::ScrollRect& scroll = view.AddComponent<Kit::ScrollRect>();
    RecycledCellScroller* list = nullptr;
    Source source;
    std::vector<Row*> templates;

    List(bool vertical, float viewport, int templateCount = 1) {
        scroll.content = &Rect(content);
        scroll.vertical = vertical;
        scroll.horizontal = !vertical;
        (vertical ? Rect(view).sizeDelta.y : Rect(view).sizeDelta.x) = viewport;
        // Both pivoted at their top left corners: position 0 puts the content's corner on the viewport's.
        Rect(view).pivot = {0, 1};
        Rect(content).pivot = {0, 1};
        for (int t = 0; t < templateCount; ++t) {
            auto& root = rig.Ui(("Template" + std::to_string(t)).c_str());
            root.SetActive(false);
            auto& row = root.AddComponent<Row>();
            row.label = &rig.Ui("Label", &root).AddComponent<Kit::Text>();
            templates.push_back(&row);
            source.templates.push_back(&row);
        }
        list = &view.AddComponent<RecycledCellScroller>();
        list->SetSource(&source);
    }
    static Engine::RectTransform& Rect(Engine::GameObject& o) { return Kit::Testing::Rig::RectOf(o); }
    static Engine::RectTransform& Rect(RecycledCellView* v) {
        return static_cast<Engine::RectTransform&>(dynamic_cast<Engine::Component*>(v)->transform());
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (auto* cell : list->ActiveCells()) out.push_back(dynamic_cast<Row*>(cell)->label->text);
        return out;
    }
};

TEST(RecycledCellScrollerTest, OnlyTheCellsOverTheViewportExistAndScrolledOutCellsAreReused) {
    List l(true, 250);
    l.source.lengths.assign(10, 100);
    l.list->ReloadData(0);
    EXPECT_EQ(l.Labels(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(l.list->StartDataIndex(), 0);
    EXPECT_EQ(l.list->EndDataIndex(), 2);
    EXPECT_EQ(l.list->CreatedCells(), 3u);
    EXPECT_EQ(l.Rect(l.content).sizeDelta.y, 1000);
    // Each cell is a copy below the content with its own label, laid from the top down.
    for (size_t i = 0; i < 3; ++i) {
        auto* cell = l.list->ActiveCells()[i];
        EXPECT_EQ(l.Rect(cell).parent(), &l.content.transform());
        EXPECT_TRUE(dynamic_cast<Engine::Component*>(cell)->gameObject().activeSelf());
        EXPECT_EQ(l.Rect(cell).anchoredPosition().y, -50.0f - 100.0f * static_cast<float>(i));
        EXPECT_EQ(l.Rect(cell).sizeDelta.y, 100);
    }
    EXPECT_EQ(l.templates[0]->label->text, "");

    // Scrolling by the view's own event: the cells that left are handed out for the new indexes.
    l.Rect(l.content).SetAnchoredPosition({0, 420});
    l.scroll.onValueChanged.Invoke({});
    EXPECT_EQ(l.Labels(), (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_EQ(l.list->CreatedCells(), 3u);
    EXPECT_EQ(l.list->GetCellViewAtDataIndex(0), nullptr);
    ASSERT_NE(l.list->GetCellViewAtDataIndex(5), nullptr);
    EXPECT_EQ(l.Rect(l.list->GetCellViewAtDataIndex(5)).anchoredPosition().y, -550);
    EXPECT_EQ(l.source.asked, (std::vector<int32_t>{0, 1, 2, 4, 5, 6}));

    // The end is as far as the content goes; a refresh reaches every shown cell once.
    l.list->ReloadData(1);
    EXPECT_EQ(l.list->ScrollPosition(), 750);
    EXPECT_EQ(l.Labels(), (std::vector<std::string>{"7", "8", "9"}));
    l.list->RefreshActiveCellViews();
    for (auto* cell : l.list->ActiveCells()) EXPECT_EQ(dynamic_cast<Row*>(cell)->refreshes, 1);
    EXPECT_FLOAT_EQ(l.list->NormalizedScrollPosition(), 1);
}

// A cell laid out by its own layout group is laid out again at the length the list gives it (its template's
// length, or its last use's, would leave its parts reaching into the neighbouring cell).
TEST(RecycledCellScrollerTest, ACellIsLaidOutAtItsListLength) {
    List l(false, 1000);
    auto& layout = dynamic_cast<Engine::Component*>(l.templates[0])->gameObject().AddComponent<Kit::LayoutGroup>();
    layout.verticalStack = false;
    l.Rect(l.templates[0]->label->gameObject()).sizeDelta = {40, 20};
    for (const float length : {300.0f, 500.0f}) {
        l.source.lengths = {length};
        l.list->ReloadData(0);
        ASSERT_EQ(l.list->ActiveCells().size(), 1u);
        auto* row = dynamic_cast<Row*>(l.list->ActiveCells()[0]);
        EXPECT_EQ(l.Rect(row).sizeDelta.x, length);
        EXPECT_FLOAT_EQ(l.Rect(row->label->gameObject()).anchoredPosition().x, -length / 2 + 20) << length;
    }
}

TEST(RecycledCellScrollerTest, HorizontalPositionsJumpsAndDrags) {
    List l(false, 300);
    l.list->spacing = 10;
    l.list->padding = 20;
    l.source.lengths = {100, 200, 50, 150, 100, 100};
    l.list->ReloadData(0);
    // Starts 20, 130, 340, 400, 560, 670; the content ends 20 after the last cell.
    EXPECT_EQ(l.Rect(l.content).sizeDelta.x, 790);
    EXPECT_EQ(l.list->GetScrollPositionForDataIndex(2, true), 340);
    EXPECT_EQ(l.list->GetScrollPositionForDataIndex(2, false), 390);
    EXPECT_EQ(l.Labels(), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(l.Rect(l.list->GetCellViewAtDataIndex(1)).anchoredPosition().x, 230);

    struct Jump {
        int32_t index;
        float scrollerOffset, cellOffset;
        bool useSpacing;
        float position;
    };
    for (const Jump& j : {Jump{3, 0, 0, false, 400}, Jump{3, 0, 0, true, 390}, Jump{2, 0.5f, 0.5f, false, 215},
                          Jump{5, 0, 0, false, 490}, Jump{0, 0.5f, 0, false, 0}}) {
        l.list->JumpToDataIndex(j.index, j.scrollerOffset, j.cellOffset, j.useSpacing, 0);
        EXPECT_FLOAT_EQ(l.list->ScrollPosition(), j.position) << j.index;
        EXPECT_FLOAT_EQ(l.Rect(l.content).anchoredPosition().x, -j.position) << j.index;
    }

    // A drag to the left brings the later cells in.
    l.list->OnBeginDrag(PointerEventData{{500, 0}});
    l.list->OnDrag(PointerEventData{{400, 0}});
    l.list->OnEndDrag(PointerEventData{{250, 0}});
    EXPECT_FLOAT_EQ(l.list->ScrollPosition(), 250);
    EXPECT_EQ(l.Labels(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(RecycledCellScrollerTest, CellsAreReusedPerTemplateAndClearedWithTheList) {
    List l(true, 100, 2);
    l.source.lengths.assign(8, 50);
    l.list->ReloadData(0);
    ASSERT_EQ(l.list->ActiveCells().size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        auto* row = dynamic_cast<Row*>(l.list->GetCellViewAtDataIndex(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->gameObject().name(), "Template" + std::to_string(i) + "(Clone)");
        EXPECT_EQ(row->label->transform().parent(), &row->transform());
    }
    for (float at : {100.0f, 200.0f, 300.0f, 0.0f}) l.list->SetScrollPosition(at);
    EXPECT_EQ(l.list->CreatedCells(), 2u);  // an even index always gets the first template's cell back
    EXPECT_EQ(dynamic_cast<Row*>(l.list->GetCellViewAtDataIndex(1))->gameObject().name(), "Template1(Clone)");
    EXPECT_EQ(l.Labels(), (std::vector<std::string>{"0", "1"}));

    const size_t before = l.rig.world.ObjectCount();
    l.list->ClearAll();
    EXPECT_TRUE(l.list->ActiveCells().empty());
    EXPECT_EQ(l.list->EndDataIndex(), 0);
    EXPECT_EQ(l.rig.world.ObjectCount(), before - 4);  // two cells and their labels
    l.list->ReloadData(0);
    EXPECT_EQ(l.list->CreatedCells(), 4u);
}

TEST(RecycledCellScrollerTest, ACopiedListScrollsItsOwnView) {
    List l(true, 250);
    auto& copy = l.rig.world.Instantiate(l.view);
    auto* list = copy.GetComponent<RecycledCellScroller>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->ScrollRect(), nullptr);
    EXPECT_EQ(&list->ScrollRect()->gameObject(), &copy);
    Source source = l.source;
    source.lengths.assign(5, 100);
    list->SetSource(&source);
    list->ReloadData(1);
    EXPECT_EQ(list->ScrollPosition(), 250);
    EXPECT_EQ(l.Rect(l.content).anchoredPosition().y, 0);
    EXPECT_EQ(l.content.transform().childCount(), 0u);
    EXPECT_EQ(list->ActiveCells().size(), 3u);
    EXPECT_EQ(l.list->ActiveCells().size(), 0u);
}

}  // namespace
}  // namespace Halvrek::Client
