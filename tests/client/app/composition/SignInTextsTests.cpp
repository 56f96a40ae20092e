// The sign-in director's dialogs read the client's texts first, then the director's own table.
#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "client/ui/top/TopUIConductor.h"
#include "client/app/composition/AuthAdapters.h"
#include "client/web/AuthDirector.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

namespace Game = ::Halvrek::UI::Game;
namespace Auth = ::Halvrek::Integrations::Auth;
using Halvrek::UI::TemplateSource;
using Halvrek::UI::TemplateStore;

using Testing::Child;

struct SignInTextsTest : Testing::CompositionRig, ::testing::Test {
    void SetUp() override {
        // The panel is given just the four parts the test reads or presses: the button, its
        // caption, the header and the description.
        templates.Add(TemplateStore::ModalPanel, TemplateSource::BuiltIn, [](Engine::GameObject& root) {
            auto& view = root.AddComponent<Game::ModalPanelViewUI>();
            view.rightButton.Set(view, &Child<Halvrek::UI::Button>(root, "Button"));
            view.headerText.Set(view, &Child<Halvrek::UI::Text>(root, "Header"));
            view.descriptionText.Set(view, &Child<Halvrek::UI::Text>(root, "Description"));
            view.rightButtonText.Set(view, &Child<Halvrek::UI::Text>(root, "Caption"));
        });
        Make();
        ASSERT_EQ(client->StartApplication(), std::vector<std::string>{});
    }
    // The table is reached through a static accessor and outlives the fixture, so a text set here
    // would otherwise show up in later tests.
    void TearDown() override { LocalizationTable::Current().Clear(); }
    // Finds the first active panel, or null. Inactive objects are skipped, so a dialog counts as
    // closed whether it was hidden or destroyed.
    Game::ModalPanelViewUI* Modal() {
        for (auto* object : world.Objects())
            if (object->activeInHierarchy())
                if (auto* view = object->GetComponent<Game::ModalPanelViewUI>()) return view;
        return nullptr;
    }
};

// Linking a platform service that this machine cannot sign in to shows the account dialog: its header is
// the client's text when the client has one, else the director's own.
TEST_F(SignInTextsTest, TheAccountDialogShowsTheClientsTextElseTheDirectorsOwn) {
    auto auth = client->Application().Resolve<Auth::AuthDirector>();
    const struct {
        const char* clientText;
        const char* header;
    } cases[] = {{nullptr, "ACCOUNT"}, {"Your account", "Your account"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // Each case starts from an empty table. With a null client text the key stays unset, which
        // is what brings up "ACCOUNT".
        LocalizationTable::Current().Clear();
        if (c.clientText) LocalizationTable::Current().SetText("Auth/AccountModalHeader", c.clientText);
        auto link = auth->StartAuthServiceConnectProcess(Auth::AuthTypes::GooglePlayGames);
        // Waits for the dialog and not for the link, because the link is expected to complete only
        // after the button is pressed below.
        ASSERT_TRUE(FramesUntil([&] { return Modal() != nullptr; }, 5));
        auto* view = Modal();
        EXPECT_EQ(view->headerText.Get(*view)->text, c.header);
        // The description is the same in both cases, since only the header's key is ever set in
        // the table.
        EXPECT_EQ(view->descriptionText.Get(*view)->text, UnavailablePlatformSignIn::NotAvailable);
        EXPECT_EQ(view->rightButtonText.Get(*view)->text, "OK");
        view->rightButton.Get(*view)->Press();
        ASSERT_TRUE(FramesUntil([&] { return link.IsCompleted(); }, 5));
        EXPECT_FALSE(link.GetResult());
        // The panel must be gone before the next case, or its wait would be met at once by this
        // dialog with the old header.
        EXPECT_EQ(Modal(), nullptr);
    }
}

} // namespace
} // namespace Halvrek::Client
