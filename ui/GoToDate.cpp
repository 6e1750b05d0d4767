// The Go to Date dialog: core reads the date and finds its draw, the dialog says what it
// refuses, and a note in a message box tells which draw was taken for a day without one.
#include "ui/GoToDate.h"

#include <utility>

#include "core/Calendar.h"
#include "core/DrawDates.h"
#include "core/TypedDate.h"

namespace kv::ui {

namespace {

std::string textOfDraw(int index) { return core::drawDateText(core::dateOfArchiveDraw(index)); }

// The date windows write a one-figure day after a blank; a sentence wants one blank only.
std::string inSentence(std::string text) {
  const size_t doubled = text.find("  ");
  if (doubled != std::string::npos) text.erase(doubled, 1);
  return text;
}

}  // namespace

GoToDateAnswer answerGoToDate(std::string_view text, int first, int last) {
  core::Date date;
  if (std::optional<std::string> reason = core::parseTypedDate(text, date)) return {{}, {}, *reason};
  const core::DrawForDate found = core::drawOnOrBefore(date, first, last);
  const std::string day = core::longDateText(date);
  switch (found.pick) {
    case core::DatePick::OnTheDay:
      return {found.index, {}, {}};
    case core::DatePick::Before:
      return {found.index,
              "There was no draw on " + day + "; the draw before it, " +
                  inSentence(textOfDraw(found.index)) + ", is selected.",
              {}};
    case core::DatePick::BeforeFirst:
      return {{}, {}, day + " is before the first draw here, " + inSentence(textOfDraw(first)) + "."};
    case core::DatePick::AfterLast:
      return {{}, {}, day + " is after the last draw here, " + inSentence(textOfDraw(last)) + "."};
  }
  return {};
}

void openGoToDate(platform::Application& app, platform::Window& window, int first, int last,
                  std::function<void(int)> select) {
  using platform::DialogEvent;
  using platform::DialogOutcome;
  auto handler = [&app, first, last, select = std::move(select)](platform::Dialog& dialog,
                                                                 const DialogEvent& event) {
    if (event.kind == DialogEvent::Kind::TextChanged) {
      dialog.setText(kGoToDateMessage, "");  // an old reason is about an old text
      return DialogOutcome::Stay;
    }
    if (event.kind != DialogEvent::Kind::Pressed) return DialogOutcome::Stay;
    if (event.id != platform::kOkId) return DialogOutcome::Close;
    const platform::EditControl* edit = dialog.edit(kGoToDateEdit);
    const GoToDateAnswer answer = answerGoToDate(edit ? edit->text() : "", first, last);
    if (!answer.index) {
      dialog.setText(kGoToDateMessage, answer.reason);
      return DialogOutcome::Stay;
    }
    // The dialog goes first: the note opens over the date window.
    app.closeDialog(dialog);
    select(*answer.index);
    if (!answer.note.empty()) app.messageBox(kGoToDateCaption, answer.note);
    return DialogOutcome::Stay;
  };
  // Centred over the window's client area, the look of the help dialogs, with Cancel.
  platform::Dialog dialog(std::string(kGoToDateCaption), {140, 120, 500, 304}, app.font());
  dialog.addText(-1, {12, 8, 348, 44},
                 "Date of the Draw to select, as 1996-12-11 or as December 11, 1996:");
  dialog.addEdit(kGoToDateEdit, {12, 48, 348, 74});
  dialog.addText(kGoToDateMessage, {12, 80, 348, 134}, "", true);
  dialog.addButton(platform::kOkId, {88, 142, 168, 174}, "OK");
  dialog.addButton(platform::kCancelId, {192, 142, 272, 174}, "Cancel");
  dialog.setHandler(std::move(handler));
  app.openDialog(std::move(dialog), window).focus(kGoToDateEdit);
}

}  // namespace kv::ui
