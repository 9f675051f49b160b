#include "scene/screens/screens.h"
#include "scene/widgets/dialog.h"

namespace scene {

void addQuitDialog(Node& layer) {
    Dialog dialog(popup(layer, "QuitApplication"), "Leaving?", theme::red);
    dialog.picture("icons/exit");
    dialog.text("Your farm keeps growing while you are away. Quit the game?", 2);
    dialog.choices({{"applicationQuitYesClick", "Quit", theme::red}, {"applicationQuitYesClose", "Keep playing"}});
}

} // namespace scene
