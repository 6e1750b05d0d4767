// The Open and Save As dialogs: their layout, and what the user's choices do to the folder
// shown, to the remembered folder and to the file finally chosen.
#include "platform/FileDialog.h"

#include <memory>
#include <system_error>

#include "platform/Folders.h"
#include "platform/Translate.h"
#include "platform/Utf8.h"

namespace kv::platform {

namespace fs = std::filesystem;
using namespace file_dialog;

namespace {

// ---- layout (dialog client pixels) --------------------------------------------------

constexpr int kMargin = 12;
constexpr int kLeftColumn = kMargin;
// The left column ends at 12 + 212 = 224, which leaves 16 pixels between the columns; the client
// width comes to 240 + 212 + 12 = 464.
constexpr int kRightColumn = 240;
constexpr int kColumnWidth = 212;
constexpr int kClientW = kRightColumn + kColumnWidth + kMargin;
constexpr int kLabelTop = 8;
constexpr int kEditTop = 26;
constexpr int kEditHeight = 22;
constexpr int kListTop = 54;
constexpr int kListRows = 10;
constexpr int kTypeRows = 2;

// With rows 16 pixels apart, ten rows need 10 * 16 + 2 = 162 pixels.
int listHeight(Font& font, int rows) { return rows * (font.lineHeight() + kLook.listRowExtra) + 2; }

// The path as much as fits `width`, cut at the start: the end of a path says most.
std::string fittedPath(Font& font, const fs::path& folder, int width) {
  const std::string full = folder.string();
  if (font.textWidth(displayText(full)) <= width) return full;
  const std::string ellipsis = "...";
  // Starts move forward by whole characters, so a UTF-8 sequence is not split, and the first tail
  // that fits is the longest one.
  for (size_t start = 1; start < full.size(); start = nextCharacter(full, start))
    if (font.textWidth(displayText(ellipsis + full.substr(start))) <= width)
      return ellipsis + full.substr(start);
  return ellipsis;
}

bool hasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// A typed name: "~" stands for the home folder, and a relative name lies in `folder`.
fs::path typedPath(const std::string& text, const fs::path& folder) {
  // Only a lone "~" or a leading "~/" means home; a name such as "~old" falls through and is
  // looked for in the folder shown.
  if (text == "~") return homeFolder();
  if (text.rfind("~/", 0) == 0) return homeFolder() / text.substr(2);
  const fs::path path(text);
  return path.is_absolute() ? path : folder / path;
}

// ---- the dialog's state -------------------------------------------------------------

struct Browser {
  // The pattern is read from the member, since o has been moved from by then; this needs options
  // declared before pattern, and at least one file type.
  Browser(Application& a, FileDialogOptions o, std::function<void(const fs::path&)> c)
      : app(a),
        options(std::move(o)),
        chosen(std::move(c)),
        pattern(options.types.front().pattern) {}

  Application& app;
  FileDialogOptions options;
  std::function<void(const fs::path&)> chosen;
  // The folder last listed with success; empty until the first one is.
  fs::path folder;
  // The filter of the file list: a type's pattern, or a wildcard typed in the edit box.
  std::string pattern;
  std::vector<std::string> folderRows;  // as listed: ".." first when there is a parent
  std::vector<std::string> fileRows;

  bool saving() const { return options.kind == FileDialogOptions::Kind::SaveAs; }

  void tell(const std::string& text) const { app.messageBox(options.caption, text); }

  // Shows `target`; false (and the old folder stays) when it cannot be read.
  bool enter(Dialog& d, const fs::path& target, bool quiet = false) {
    const fs::path plain = plainFolder(target);
    // The listing is made before any state changes, so a failure leaves the folder, the rows and
    // both lists as they were.
    FolderListing listing = listFolder(plain, pattern);
    if (!listing.error.empty()) {
      if (!quiet)
        tell(trf("The folder %1 cannot be opened: %2.", {plain.string(), listing.error}));
      return false;
    }
    folder = plain;
    // Every folder entered is remembered, so the next dialog starts there even when this one is
    // cancelled.
    app.setFileDialogFolder(folder);
    folderRows.clear();
    // The root has no relative part and so gets no ".." row; "/home" does.
    if (folder.has_relative_path()) folderRows.push_back("..");
    folderRows.insert(folderRows.end(), listing.folders.begin(), listing.folders.end());
    fileRows = std::move(listing.files);
    d.list(kFolders)->setItems(folderRows);
    d.list(kFiles)->setItems(fileRows);
    d.setText(kPath, fittedPath(app.font(), folder, kColumnWidth));
    return true;
  }

  // The file's own folder is remembered, which a typed path may place elsewhere than the folder
  // shown. The dialog is closed before the callback runs, and d is not used after that.
  void pick(Dialog& d, const fs::path& file) {
    app.setFileDialogFolder(plainFolder(file.parent_path()));
    app.closeDialog(d);
    chosen(file);
  }

  // A file named by the list or the edit box.
  void take(Dialog& d, fs::path file) {
    // The extension is added before the file is looked up, so the checks below see the final name.
    // With "txt", "report" becomes "report.txt", while "v1.2" already has a dot and stays.
    if (saving() && !options.extension.empty() &&
        file.filename().string().find('.') == std::string::npos)
      file += "." + options.extension;
    // With an error code these calls report failure in the status instead of throwing.
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    const std::string name = file.string();
    if (!saving()) {
      if (fs::is_regular_file(status))
        pick(d, file);
      else if (fs::exists(status))
        tell(trf("%1 is not a file that can be opened.", {name}));
      else
        tell(trf("%1 does not exist. Check the name and the folder.", {name}));
      return;
    }
    if (!fs::is_directory(fs::status(file.parent_path(), ec))) {
      tell(trf("The folder %1 does not exist.", {file.parent_path().string()}));
    } else if (!fs::exists(status)) {
      pick(d, file);
    } else if (!fs::is_regular_file(status)) {
      tell(trf("%1 is not a file that can be replaced.", {name}));
    } else {
      // The answer's callback owns a copy of file, but holds the browser and the dialog by
      // address, so both must still exist when it runs.
      app.confirm(options.caption, trf("%1 already exists.\nDo you want to replace it?", {name}),
                  [this, &d, file] { pick(d, file); });
    }
  }

  // OK, or Return in the edit box: a folder is entered, a pattern lists its files, a file
  // is taken.
  void typed(Dialog& d) {
    EditControl& edit = *d.edit(kFileName);
    if (edit.text().empty()) return;
    const fs::path path = typedPath(edit.text(), folder);
    const std::string last = path.filename().string();
    if (hasWildcard(last)) {
      const std::string before = pattern;
      pattern = last;
      if (!enter(d, path.parent_path())) pattern = before;
      d.list(kTypes)->select(-1);
      return;
    }
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      // The name is cleared only once the folder is shown; after a failure it stays to be
      // corrected.
      if (enter(d, path)) edit.setText("");
      return;
    }
    take(d, path);
  }

  // Only Cancel answers Close. A chosen file closes the dialog through pick, so OK answers Stay
  // even then.
  DialogOutcome onEvent(Dialog& d, const DialogEvent& e) {
    using Kind = DialogEvent::Kind;
    if (e.kind == Kind::Pressed) {
      if (e.id == kCancelId) return DialogOutcome::Close;
      if (e.id == kOkId) typed(d);
      return DialogOutcome::Stay;
    }
    // This event comes from an edit box, whose id would give a null list below.
    if (e.kind == Kind::TextChanged) return DialogOutcome::Stay;
    const ListBox& list = *d.list(e.id);
    const int row = list.selected();
    if (row < 0) return DialogOutcome::Stay;
    // A reference into the list's rows: the path made from it is complete before enter replaces
    // them.
    const std::string& item = list.items()[static_cast<size_t>(row)];
    switch (e.id) {
      case kFiles:
        // Selecting a file only offers its name in the edit box; a double-click or Return takes it
        // at once.
        if (e.kind == Kind::SelectionChanged)
          d.edit(kFileName)->setSelectedText(item);
        else
          take(d, folder / item);
        break;
      case kFolders:
        if (e.kind == Kind::Activated)
          enter(d, item == ".." ? folder.parent_path() : folder / item);
        break;
      case kTypes:
        // The rows of this list stand in the order of options.types, so the row number is the
        // index there.
        pattern = options.types[static_cast<size_t>(row)].pattern;
        enter(d, folder);
        break;
      default:
        break;
    }
    return DialogOutcome::Stay;
  }
};

// Heights follow from the font, top to bottom. With rows 16 pixels apart the file list is 162
// high, the types label lies at 54 + 162 + 8 = 224, the types list at 242, its bottom at 276, and
// the client height is 288.
Dialog layOut(Font& font, const FileDialogOptions& options) {
  const int listH = listHeight(font, kListRows);
  const int typesLabel = kListTop + listH + 8;
  const int typesTop = typesLabel + 18;
  const int typesH = listHeight(font, kTypeRows);
  const int bottom = typesTop + typesH;
  const int clientH = bottom + kMargin;
  const int left = (kClientWidth - kClientW) / 2;
  const int top = (kClientHeight - clientH) / 2;
  Dialog d(options.caption, {left, top, left + kClientW, top + clientH}, font);
  d.addText(-1, {kLeftColumn, kLabelTop, kLeftColumn + kColumnWidth, kLabelTop + 16}, "File Name:");
  d.addEdit(kFileName, {kLeftColumn, kEditTop, kLeftColumn + kColumnWidth, kEditTop + kEditHeight});
  d.addList(kFiles, {kLeftColumn, kListTop, kLeftColumn + kColumnWidth, kListTop + listH});
  d.addText(-1, {kLeftColumn, typesLabel, kLeftColumn + kColumnWidth, typesLabel + 16},
            "List Files of Type:");
  d.addList(kTypes, {kLeftColumn, typesTop, kLeftColumn + kColumnWidth, typesTop + typesH});
  d.addText(-1, {kRightColumn, kLabelTop, kRightColumn + kColumnWidth, kLabelTop + 16}, "Folders:");
  d.addText(kPath, {kRightColumn, kEditTop + 3, kRightColumn + kColumnWidth, kEditTop + 3 + 16},
            "");
  d.addList(kFolders, {kRightColumn, kListTop, kRightColumn + kColumnWidth, kListTop + listH});
  const int buttonW = kLook.dialogButtonWidth;
  const int gap = kLook.messageBoxButtonGap;
  // The button pair is centred in the right column: for buttons of 80 and a gap of 12 it starts at
  // 240 + (212 - 172) / 2 = 260.
  const int buttonsLeft = kRightColumn + (kColumnWidth - 2 * buttonW - gap) / 2;
  const int buttonTop = bottom - kLook.dialogButtonHeight;
  d.addButton(kOkId, {buttonsLeft, buttonTop, buttonsLeft + buttonW, bottom}, "OK");
  d.addButton(kCancelId,
              {buttonsLeft + buttonW + gap, buttonTop, buttonsLeft + 2 * buttonW + gap, bottom},
              "Cancel");
  return d;
}

}  // namespace

void openFileDialog(Application& app, Window& owner, FileDialogOptions options,
                    std::function<void(const fs::path&)> chosen) {
  if (options.caption.empty())
    options.caption = options.kind == FileDialogOptions::Kind::Open ? "Open" : "Save As";
  // Browser takes the first type's pattern, so the list must not be empty.
  if (options.types.empty()) options.types.push_back({"All files (*)", "*"});
  // The options are copied, as the layout and the labels below still need them. The handler shares
  // ownership of the browser, which keeps it alive after this function returns.
  auto browser = std::make_shared<Browser>(app, options, std::move(chosen));
  Dialog& d = app.openDialog(layOut(app.font(), options), owner);
  std::vector<std::string> labels;
  for (const FileType& type : options.types) labels.push_back(displayText(tr(type.label)));
  d.list(kTypes)->setItems(std::move(labels));
  // Row 0 matches the pattern the browser started with.
  d.list(kTypes)->select(0);
  d.edit(kFileName)->setSelectedText(options.fileName);
  d.setHandler(
      [browser](Dialog& dialog, const DialogEvent& e) { return browser->onEvent(dialog, e); });
  // Where the last dialog was left, else the user's download or home folder, else the root.
  for (const fs::path& start : {app.fileDialogFolder(), userFilesFolder(), fs::path("/")})
    if (!start.empty() && browser->enter(d, start, true)) break;
}

}  // namespace kv::platform
