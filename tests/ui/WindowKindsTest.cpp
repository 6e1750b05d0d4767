// Every row of the kind table against the running program and its resources: each kind
// is reached through its openers, lies over its parent with its title, menu and
// ViewState, its help items are in the menus and open dialogs that exist, and its
// commands are ones the window can be sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ShellProgram.h"
#include "ui/Commands.h"
#include "ui/Navigation.h"
#include "ui/Shell.h"
#include "ui/SharedCommands.h"
#include "ui/WindowKinds.h"
#include "resources/ProgramResources.h"

namespace kv::ui {
namespace {

using testing::ShellProgram;

// The openers from the main window to `kind`, outermost first.
std::vector<const WindowKind*> pathTo(const WindowKind& kind) {
  std::vector<const WindowKind*> path;
  for (const WindowKind* k = &kind; k->view != ViewState::Main; k = &kindOf(k->parent))
    path.insert(path.begin(), k);
  return path;
}

TEST(WindowKinds, EachKindOpensOverItsParentWithItsTitleMenuAndViewState) {
  for (const WindowKind& kind : windowKinds()) {
    SCOPED_TRACE(kind.title);
    ShellProgram p;
    for (const WindowKind* step : pathTo(kind)) {
      platform::Window& below = p.top();
      ASSERT_EQ(viewOnTop(p.app), step->parent);
      // An opener is a button of the window below or an item of its menu.
      ASSERT_TRUE(p.app.pressButton(step->opener) || p.app.chooseMenu(step->opener))
          << step->opener;
      p.app.paintPending();
      ASSERT_EQ(p.top().parent(), &below);
    }
    EXPECT_EQ(viewOnTop(p.app), kind.view);
    EXPECT_EQ(p.top().title(), kind.title);
    ASSERT_NE(p.top().menu(), nullptr);
    EXPECT_EQ(p.top().menu()->name(), kind.menu);
  }
}

TEST(WindowKinds, HelpItemsAreInTheirMenusAndOpenDialogsThatExist) {
  const platform::Resources& resources = resources::program();
  ShellProgram p;
  const platform::Menu& mainMenu = *p.main->menu();
  for (const WindowKind& kind : windowKinds()) {
    SCOPED_TRACE(kind.title);
    ASSERT_NE(resources.menu(kind.menu), nullptr);
    const platform::Menu own(*resources.menu(kind.menu));
    if (kind.view == ViewState::Main) continue;
    EXPECT_TRUE(own.has(kind.help.command)) << kind.help.command;
    EXPECT_NE(resources.dialog(kind.help.dialog), nullptr) << kind.help.dialog;
    EXPECT_EQ(dialogForCommand(kind.help.command), kind.help.dialog);
    if (kind.mainHelp.command == 0) continue;
    EXPECT_TRUE(mainMenu.has(kind.mainHelp.command)) << kind.mainHelp.command;
    EXPECT_NE(resources.dialog(kind.mainHelp.dialog), nullptr) << kind.mainHelp.dialog;
    EXPECT_EQ(dialogForCommand(kind.mainHelp.command), kind.mainHelp.dialog);
  }
}

// F1 opens the dialog of the help item of the window on top; in the main window, the first
// item of its Help menu.
TEST(WindowKinds, F1OpensTheHelpOfTheWindowOnTop) {
  const platform::Resources& resources = resources::program();
  for (const WindowKind& kind : windowKinds()) {
    SCOPED_TRACE(kind.title);
    ShellProgram p;
    for (const WindowKind* step : pathTo(kind))
      ASSERT_TRUE(p.app.pressButton(step->opener) || p.app.chooseMenu(step->opener));
    p.app.paintPending();
    int help = kind.help.command;
    if (kind.view == ViewState::Main)
      for (const auto& popup : p.main->menu()->layout().bar)
        if (popup.rightAligned) help = popup.children.front().id;
    const platform::DialogTemplate* dialog = resources.dialog(dialogForCommand(help));
    ASSERT_NE(dialog, nullptr) << help;
    p.app.keyDown(platform::Key::F1);
    ASSERT_TRUE(p.app.modalActive());
    EXPECT_EQ(p.app.modalCaption(), dialog->caption);
    p.app.keyDown(platform::Key::F1);  // the dialog takes the key: no second one
    p.app.keyDown(platform::Key::Escape);
    EXPECT_FALSE(p.app.modalActive());
    EXPECT_EQ(viewOnTop(p.app), kind.view);
  }
}

// Graying the main menu while another window covers it reaches every item of its Help menu:
// each belongs to a kind or is one of the main window's own items.
TEST(WindowKinds, EveryItemOfTheMainHelpMenuBelongsToAKind) {
  ShellProgram p;
  for (const auto& popup : p.main->menu()->layout().bar) {
    if (!popup.rightAligned) continue;
    for (const auto& item : popup.children) {
      bool found = false;
      for (const WindowKind& kind : windowKinds())
        found = found || kind.mainHelp.command == item.id;
      for (const int own : mainWindowItems()) found = found || own == item.id;
      EXPECT_TRUE(found) << item.text;
    }
  }
}

// The commands of a kind's row: each one the window can be sent (a button, an item of its
// menu or a key held with Ctrl), none shadowing another, and every item of its menu
// answered by one of its commands, a shared one, an opener or a help dialog.
void addMenuItems(const platform::MenuItemTemplate& item, std::vector<int>& ids) {
  if (!item.isPopup()) ids.push_back(item.id);
  for (const platform::MenuItemTemplate& child : item.children) addMenuItems(child, ids);
}

TEST(WindowKinds, EveryCommandOfARowCanArriveAndEveryMenuItemHasOne) {
  const platform::Resources& resources = resources::program();
  for (const WindowKind& kind : windowKinds()) {
    SCOPED_TRACE(kind.title);
    std::vector<const Command*> own;
    for (const ButtonSpec& b : kind.buttons) {
      EXPECT_FALSE(b.command->caption.empty()) << b.command->id;
      own.push_back(b.command);
    }
    for (const Command& c : kind.commands) own.push_back(&c);
    const platform::Menu menu(*resources.menu(kind.menu));
    for (size_t i = 0; i < own.size(); ++i) {
      const Command& c = *own[i];
      EXPECT_TRUE(c.run) << c.id;
      for (int id = c.id; id != 0 && id <= std::max(c.id, c.lastId); ++id) {
        const bool ctrlKey = id == cmd::GoToDate || id == cmd::SavePicture;
        EXPECT_TRUE(!c.caption.empty() || menu.has(id) || ctrlKey)
            << id << " reaches no window of this kind";
      }
      EXPECT_TRUE(c.id != 0 || c.key) << "a command with neither id nor key";
      for (size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(c.id != 0 && own[j]->answers(c.id)) << "two commands answer " << c.id;
        EXPECT_FALSE(c.key && own[j]->key == c.key) << "two commands have the key of " << c.id;
      }
    }
    std::vector<int> items;
    for (const platform::MenuItemTemplate& popup : menu.layout().bar) addMenuItems(popup, items);
    for (const int id : items) {
      bool answered = kindOpenedBy(ViewState::Main, id) || !dialogForCommand(id).empty();
      for (const Command* c : own) answered = answered || c->answers(id);
      for (const Command* c : sharedCommands()) answered = answered || c->answers(id);
      EXPECT_TRUE(answered) << "menu item " << id << " has no command";
    }
  }
}

}  // namespace
}  // namespace kv::ui
