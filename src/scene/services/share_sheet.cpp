/*
 * Builds one hidden dialog up front and refills its labels for each text that is shared, and the
 * copy button reads the words back from their label.
 */
#include "scene/services/share_sheet.h"

#include "scene/widgets/dialog.h"

namespace scene {

ShareSheet::ShareSheet(Node& layer, engine::Device& device) : root_(popup(layer, "shareSheet")) {
    Dialog dialog(root_, {}, theme::blue);
    title_ = &dialog.title();
    dialog.picture("icons/app", 150);
    subject_ = &dialog.text({}, 1, theme::headline);
    words_ = &text(dialog.row(180).add<Box>(theme::inset).fill(), {}, theme::body, Dialog::innerWidth - 48, 4);
    status_ = &dialog.text({}, 1, theme::gain);
    dialog.choices({{"shareClose", "Close", theme::blue}, {"shareCopy", "Copy text"}});

    // Both the sheet and the device are held by reference in these handlers, so neither may move
    // or go away while the buttons can still be pressed.
    engine::Handlers& handlers = layer.stage().handlers();
    handlers.add("shareClose", [this] { root_.hide(); });
    handlers.add("shareCopy", [this, &device] {
        device.copyToClipboard(words_->text());
        status_->setText("Copied to the clipboard!");
    });
}

void ShareSheet::share(const std::string& chooserTitle, const std::string& subject, const std::string& words) {
    title_->setText(chooserTitle);
    subject_->setText(subject);
    words_->setText(words);
    // Replaces the "Copied" line that an earlier share may have left.
    status_->setText("Copy it, and paste it anywhere you like.");
    root_.show();
    if (listener) listener(words);
}

} // namespace scene
