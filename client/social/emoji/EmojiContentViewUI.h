#pragma once
// The emoji collection grid's scene side: the scroll view, its grid layouts and the layout fixes
// around filling, and the pointer forwards of the grid's background.
#include "client/ui/ViewLink.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {

class EmojiContentViewUI final : public Engine::Behaviour<EmojiContentViewUI> {
public:
    static constexpr float ScrollingSpeed = 30;

    UI::ViewLink<Halvrek::UI::ScrollRect> _scrollRect;
    UI::ViewLink<Halvrek::UI::GridLayoutGroup> _gridGroup;
    UI::ViewLink<Halvrek::UI::ContentSizeFitter> _fitter;
    UI::ViewLink<Engine::RectTransform> _content;
    UI::ViewLink<Engine::RectTransform> _contentRectTransform;
    UI::ViewLink<Halvrek::UI::GridLayoutGroup> _grid;
    float normalizedPosition = 1;

    [[nodiscard]] Engine::RectTransform* Content() const { return _content.Get(*this); }
    [[nodiscard]] Halvrek::UI::ScrollRect* Scroll() const { return _scrollRect.Get(*this); }
    void DeactivateFitter();
    void ActivateFitter();
    void FixScroll();
    void SetGridSpacing();
    void SetScrollPosition();
    [[nodiscard]] bool IsScrolling() const;
    void StopMovement();

    void OnScrollPointerDown(const Halvrek::UI::PointerEventData&) { StopMovement(); }
    void OnScrollBeginDrag(const Halvrek::UI::PointerEventData& e) { OnScrollDrag(e); }
    // The content follows the pointer's vertical movement.
    void OnScrollDrag(const Halvrek::UI::PointerEventData& e);
    void OnScrollEndDrag(const Halvrek::UI::PointerEventData&) {}
};

}  // namespace Halvrek::Client::Social
