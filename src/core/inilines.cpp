#include "inilines.h"

#include <optional>
#include <vector>

namespace pabx {

namespace {

// A line of the file without its line end, and the line end it had ("\n", "\r\n" or none).
struct Line {
    QByteArray content;
    QByteArray end;
};

std::vector<Line> splitLines(const QByteArray& text) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = text.indexOf('\n', start);
        if (newline < 0) {
            lines.push_back({text.mid(start), {}});
            break;
        }
        const bool crlf = newline > start && text[newline - 1] == '\r';
        lines.push_back({text.mid(start, newline - start - (crlf ? 1 : 0)), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    return lines;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArray trimmedBlanks(const QByteArray& bytes) {
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && isBlank(bytes[from])) ++from;
    while (to > from && isBlank(bytes[to - 1])) --to;
    return bytes.mid(from, to - from);
}

// The content of a line with a byte-order mark at the very start of the file left out.
QByteArray withoutMark(const QByteArray& content, size_t index) {
    return index == 0 && content.startsWith("\xEF\xBB\xBF") ? content.mid(3) : content;
}

bool isComment(const QByteArray& trimmed) {
    return trimmed.startsWith(';') || trimmed.startsWith('#');
}

// The section a header line opens, or nothing when the line is no header.
std::optional<QString> sectionOf(const QByteArray& content) {
    const QByteArray trimmed = trimmedBlanks(content);
    if (!trimmed.startsWith('[')) return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0) return std::nullopt;
    return QString::fromUtf8(trimmedBlanks(trimmed.mid(1, close - 1)));
}

// The key of a key line, or nothing for any other line.
std::optional<QString> keyOf(const QByteArray& content) {
    const QByteArray trimmed = trimmedBlanks(content);
    if (trimmed.isEmpty() || isComment(trimmed) || trimmed.startsWith('[')) return std::nullopt;
    const qsizetype equals = content.indexOf('=');
    if (equals < 0) return std::nullopt;
    return QString::fromUtf8(trimmedBlanks(content.left(equals)));
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The line with its value replaced: the key, the "=" and the blanks after it stay, and so do the
// blanks that ended the old value.
QByteArray withValue(const QByteArray& content, const QByteArray& value) {
    qsizetype from = content.indexOf('=') + 1;
    while (from < content.size() && isBlank(content[from])) ++from;
    qsizetype to = content.size();
    while (to > from && isBlank(content[to - 1])) --to;
    return content.left(from) + value + content.mid(to);
}

class Editor {
public:
    explicit Editor(const QByteArray& text) : m_lines(splitLines(text)) {
        for (const Line& line : m_lines) {
            if (line.end == "\r\n") {
                m_lineEnd = "\r\n";
                break;
            }
            if (line.end == "\n") break;
        }
    }

    void apply(const IniEdit& edit) {
        const QByteArray value = edit.value.toUtf8();
        // Lines before the first header belong to the section without a name.
        bool inSection = edit.section.isEmpty();
        bool sectionFound = inSection;
        bool keyFound = false;
        qsizetype insertAfter = -1;  // the last key line, or the header, of the last matching section
        for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
            const QByteArray content = withoutMark(m_lines[size_t(i)].content, size_t(i));
            if (const auto section = sectionOf(content)) {
                inSection = same(*section, edit.section);
                if (inSection) {
                    sectionFound = true;
                    insertAfter = i;
                }
                continue;
            }
            if (!inSection) continue;
            const auto key = keyOf(content);
            if (!key) continue;
            insertAfter = i;
            if (!same(*key, edit.key)) continue;
            keyFound = true;
            if (edit.remove) {
                m_lines.erase(m_lines.begin() + i);
                --i;
            } else {
                m_lines[size_t(i)].content = withValue(m_lines[size_t(i)].content, value);
            }
        }
        if (keyFound || edit.remove) return;
        const Line line{edit.key.toUtf8() + '=' + value, m_lineEnd};
        if (sectionFound) {
            if (insertAfter >= 0) endLine(size_t(insertAfter));
            m_lines.insert(m_lines.begin() + insertAfter + 1, line);
            return;
        }
        if (!m_lines.empty()) endLine(m_lines.size() - 1);
        m_lines.push_back({'[' + edit.section.toUtf8() + ']', m_lineEnd});
        m_lines.push_back(line);
    }

    QByteArray text() const {
        QByteArray out;
        for (const Line& line : m_lines) out += line.content + line.end;
        return out;
    }

private:
    // A line that now has a line after it needs its own line end.
    void endLine(size_t index) {
        if (m_lines[index].end.isEmpty()) m_lines[index].end = m_lineEnd;
    }

    std::vector<Line> m_lines;
    QByteArray m_lineEnd = "\n";
};

}  // namespace

QByteArray ApplyIniEdits(const QByteArray& text, const QList<IniEdit>& edits) {
    Editor editor(text);
    for (const IniEdit& edit : edits) editor.apply(edit);
    return editor.text();
}

}  // namespace pabx
