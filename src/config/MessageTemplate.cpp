/*
 * Turns one XML file, chosen by the current language, into rows of key and text. InitData() hands
 * buildRows() to ConfigDataTemplate, and require() looks up single keys. The language is read
 * while the rows are built, so rows built earlier keep the old one.
 */
#include "config/MessageTemplate.h"

#include "config/XmlTable.h"
#include "engine/core/Missing.h"

namespace mirel {
namespace {

const char* messageFile()
{
    switch (ConfigLanguageSetting::instance()->getCurLanguage()) {
    case ConfigLanguageSetting::kChinese: return "configXml/MessageTemplate_Chinese.xml";
    case ConfigLanguageSetting::kFrench: return "configXml/MessageTemplate_French.xml";
    case ConfigLanguageSetting::kKorean: return "configXml/MessageTemplate_Korean.xml";
    // German (4), for example, ends up here together with English.
    default: return "configXml/MessageTemplate.xml";
    }
}

std::vector<MessageTemplate> buildRows()
{
    XmlTable table;
    table.parse(messageFile());

    std::vector<MessageTemplate> messages;
    for (const auto& [firstValue, row] : table.queryAttributes())
        messages.push_back({row.convertToString("Key"), row.convertToString("Text")});
    return messages;
}

} // namespace

void MessageTemplate::InitData()
{
    ConfigDataTemplate<MessageTemplate>::ensureBuilt(buildRows);
}

// Noting a missing key doesn't replace the result, so callers must still check for null.
const MessageTemplate* MessageTemplate::require(std::string_view key)
{
    const auto* message = ConfigDataTemplateXml<MessageTemplate>::Tem(key);
    if (!message)
        missing::note("message", key);
    return message;
}

} // namespace mirel
