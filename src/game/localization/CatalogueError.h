// A text catalogue file that cannot be used stops start-up: the packaged set is complete, so a
// missing or broken file means a broken installation, and the message names the file.
#pragma once

#include <stdexcept>
#include <string>

namespace game {

class CatalogueError : public std::runtime_error {
public:
    // `file` is relative to the data folder ("Languages/Labels/en_US.json").
    CatalogueError(std::string file, const std::string& reason);

    const std::string& File() const { return file; }

private:
    std::string file;
};

}  // namespace game
