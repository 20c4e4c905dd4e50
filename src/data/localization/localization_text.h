#pragma once

#include "engine/ui/text.h"

/// Shows the text of a language key between a prefix and a suffix.
class LocalizationText : public Text {
public:
    std::string prefix;
    std::string suffix;

    const std::string& keyString() const { return m_KeyString; }
    void SetKeyString(std::string_view key);
    /// Looks the key up again and shows the result, in place of anything given to SetText.
    const std::string& text();

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::string m_KeyString;
};
