#include "game/localization/CatalogueError.h"

namespace game {

namespace {
// The services' own messages already name the file; the prefix only fills in when one does not.
std::string Message(const std::string& file, const std::string& reason) {
    std::string message = "cannot load the text catalogue: ";
    if (reason.find(file) == std::string::npos) {
        message += file + ": ";
    }
    return message + reason;
}
}  // namespace

CatalogueError::CatalogueError(std::string fileName, const std::string& reason)
    : std::runtime_error(Message(fileName, reason)), file(std::move(fileName)) {}

}  // namespace game
