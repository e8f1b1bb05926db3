#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Node.h"

class Shell;
struct ModMapLayout;

/// The overlay for picking a combination of mods, from the presets or from those played before.
class ModMap : public platform::Node {
public:
    /// Gets the picked mod string, or none when nothing changed.
    using Callback = std::function<void(std::optional<std::string>)>;

    explicit ModMap(Shell& app);
    ~ModMap() override;

    /// Opens the map in the main window's place.
    void enable(const std::string& modStr, Callback callback);

private:
    std::vector<std::string> candidates() const;
    void fillLists();
    void didSelectedModString(const std::string& modStr);
    void settleViews();
    void close(std::optional<std::string> pick);

    Shell& app_;
    std::unique_ptr<ModMapLayout> layout_;
    std::string givenModStr_, selectedModStr_;
    Callback givenCallback_;
};
