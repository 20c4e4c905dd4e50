#include "data/localization/localization_text.h"

#include "data/localization/localization_mgr.h"
#include "engine/scene/fields.h"
#include "engine/tasks/routine.h"
#include "framework/core/trim.h"

REGISTER_COMPONENT(LocalizationText);

namespace {

/// The loading screen is up before the table is.
Task<> ShowOnceLoaded(LocalizationText* label)
{
    co_await Until(&LocalizationMgr::IsInit);
    label->text();
}

} // namespace

void LocalizationText::SetKeyString(std::string_view key)
{
    m_KeyString = std::string(Trimmed(key));
    text();
}

const std::string& LocalizationText::text()
{
    // Without a key it is a plain text, which keeps what it was given.
    if (!m_KeyString.empty())
        SetText(prefix + LocalizationMgr::GetString(m_KeyString) + suffix);
    return GetText();
}

void LocalizationText::Describe(Fields& fields)
{
    Text::Describe(fields);
    fields("m_KeyString", m_KeyString);
    fields("prefix", prefix);
    fields("suffix", suffix);
}

void LocalizationText::Enabled()
{
    Text::Enabled();
    SetKeyString(m_KeyString);
    LocalizationMgr::OnLocalLize->Add({this, &LocalizationText::text});
    if (!LocalizationMgr::IsInit())
        StartRoutine(this, ShowOnceLoaded(this));
}

void LocalizationText::Disabled()
{
    LocalizationMgr::OnLocalLize->Remove({this, &LocalizationText::text});
    Text::Disabled();
}
