#include "PresetKeys.h"

#include <array>

namespace {

// In the order of Presets.
constexpr std::array<std::string_view, 7> Keys = {
    "right-closed", "oblique-closed", "right-open",    "oblique-open",
    "cylindrical",  "cyclic-axial",   "cyclic-normal",
};
static_assert(Keys.size() == Presets.size(), "every preset has a key");

}  // namespace

std::string_view PresetKey(const Preset& preset)
{
    return Keys[static_cast<std::size_t>(&preset - Presets.data())];
}

const Preset* FindPresetByKeyOrName(std::string_view text)
{
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (Keys[i] == text)
            return &Presets[i];
    return FindPreset(text);
}

std::string PresetKeyList()
{
    std::string list;
    for (std::string_view key : Keys)
        list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}
