// Cell bytes and Qt strings. Cells are UTF-8; a file in a single-byte code
// page keeps its own bytes and is shown as Windows-1252. Whatever comes from
// a file is shown as plain text, never as markup.
#pragma once

#include <QString>
#include <QTextDocument>
#include <string>
#include <string_view>

#include "common/text_utils.h"

namespace quiralto::qt {

inline QString ToQString(std::string_view s) {
    if (IsValidUtf8(s)) return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const std::string utf8 = Latin1ToUtf8(s);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Text from a file where Qt would read markup on a guess (tooltips, dialog
// labels): escaped, so that it shows exactly as it is, line breaks kept.
inline QString PlainMarkup(std::string_view s) {
    if (s.empty()) return {};
    return Qt::convertFromPlainText(ToQString(s), Qt::WhiteSpaceNormal);
}

inline std::string ToStd(const QString& s) {
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace quiralto::qt
