/*
 * Checks stored JSON in one pass over the raw bytes, without building a document. A Scanner moves
 * a single cursor forward, and the two public functions pass it callbacks that test the members
 * they care about, while Keys records which names were met. Each callback must consume exactly its
 * own value, or the cursor no longer stands at the comma or bracket expected next. After a false
 * the cursor may stand anywhere, so the callers give up at once. False means the text was not
 * vouched for, which can also happen to valid JSON, for example when it is nested too deeply.
 */
#include "JsonStoreCheck.h"

#include "MediaStore.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <system_error>

namespace JsonStoreCheck {

namespace {

// Deeper documents are left to the full read.
constexpr int kMaxDepth = 64;

// Reads JSON text front to back. Every method returns false for text it cannot vouch for.
class Scanner
{
public:
    // Keeps pointers into json, so the viewed bytes must outlive the scanner and every key or
    // string view it hands out.
    explicit Scanner(QByteArrayView json)
        : m_p(json.data())
        , m_end(json.data() + json.size())
    {
    }

    // White space may follow the document, but nothing else may.
    bool atEnd()
    {
        whitespace();
        return m_p == m_end;
    }

    // A string; content is what stands between the quotes, escaped tells whether it holds
    // an escape.
    bool string(QByteArrayView* content, bool* escaped)
    {
        whitespace();
        if (m_p == m_end || *m_p != '"')
            return false;
        // The content is handed out raw, with escapes left undecoded; that is why callers get the
        // escaped flag.
        const char* start = ++m_p;
        *escaped = false;
        while (m_p < m_end) {
            const auto c = uchar(*m_p);
            if (c == '"') {
                *content = QByteArrayView(start, m_p - start);
                ++m_p;
                return true;
            }
            // JSON allows control characters in a string only as escapes.
            if (c < 0x20)
                return false;
            if (c == '\\') {
                *escaped = true;
                // escape() steps over the whole sequence, so an escaped quote is not taken for the
                // end of the string.
                if (!escape())
                    return false;
            } else if (c >= 0x80) {
                if (!utf8Sequence())
                    return false;
            } else {
                ++m_p;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    bool number(double* value)
    {
        whitespace();
        const char* start = m_p;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        // A leading zero stands alone. For "007" this reads "0" and succeeds, and the caller then
        // fails on the next "0", where a comma or bracket must stand.
        if (m_p < m_end && *m_p == '0')
            ++m_p;
        else if (!digits())
            return false;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (!digits())
                return false;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!digits())
                return false;
        }
        // The limit counts the sign, point and exponent too; a longer number is refused even if
        // well-formed.
        if (m_p - start > 40)
            return false;
        // from_chars ignores the locale, unlike strtod. A value out of range, such as 1e999, comes
        // back as an error and is refused.
        const auto result = std::from_chars(start, m_p, *value);
        return result.ec == std::errc() && result.ptr == m_p && std::isfinite(*value);
    }

    // Any value, checked only for being well-formed.
    bool value(int depth)
    {
        whitespace();
        if (m_p == m_end)
            return false;
        switch (*m_p) {
        // Recursion goes through object() or array(), which raise the depth by one and stop at
        // kMaxDepth, so nested input cannot exhaust the stack.
        case '{': return object(depth, [this](QByteArrayView, bool, int inner) { return value(inner); });
        case '[': return array(depth, [this](int inner) { return value(inner); });
        case '"': {
            QByteArrayView content;
            bool escaped = false;
            return string(&content, &escaped);
        }
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        // Anything else must be a number; a stray character fails there for lack of a digit.
        default: {
            double number = 0;
            return this->number(&number);
        }
        }
    }

    // An object; member is given each key and must read its value.
    bool object(int depth, const std::function<bool(QByteArrayView key, bool escaped, int depth)>& member)
    {
        // The outermost value has depth 0, so 64 nested levels pass and the 65th is refused.
        if (depth >= kMaxDepth || !expect('{'))
            return false;
        if (peek('}'))
            return expect('}');
        for (;;) {
            QByteArrayView key;
            bool escaped = false;
            if (!string(&key, &escaped) || !expect(':') || !member(key, escaped, depth + 1))
                return false;
            // After a comma the loop demands another key, so a trailing comma as in {"a":1,} is
            // refused.
            if (peek(','))
                expect(',');
            else
                return expect('}');
        }
    }

    // An array; element must read each element.
    bool array(int depth, const std::function<bool(int depth)>& element)
    {
        if (depth >= kMaxDepth || !expect('['))
            return false;
        if (peek(']'))
            return expect(']');
        for (;;) {
            if (!element(depth + 1))
                return false;
            // A trailing comma fails in the next element() call, which finds the closing bracket
            // instead of a value.
            if (peek(','))
                expect(',');
            else
                return expect(']');
        }
    }

private:
    void whitespace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }
    bool peek(char c)
    {
        whitespace();
        return m_p < m_end && *m_p == c;
    }
    bool expect(char c)
    {
        if (!peek(c))
            return false;
        ++m_p;
        return true;
    }
    bool literal(const char* word)
    {
        // Only the word itself is compared. In "truex" the cursor stops at the x, which the caller
        // then refuses.
        for (const char* w = word; *w; ++w, ++m_p) {
            if (m_p == m_end || *m_p != *w)
                return false;
        }
        return true;
    }
    bool digits()
    {
        const char* start = m_p;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        return m_p > start;
    }
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    // One escape after a backslash; a surrogate, which parsers treat apart, is not vouched for.
    bool escape()
    {
        // Called with the cursor on the backslash, so at least one more character is needed.
        if (m_end - m_p < 2)
            return false;
        const char c = m_p[1];
        m_p += 2;
        if (c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't')
            return true;
        if (c != 'u' || m_end - m_p < 4)
            return false;
        int code = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hexValue(m_p[i]);
            if (h < 0)
                return false;
            code = code * 16 + h;
        }
        m_p += 4;
        return code < 0xd800 || code > 0xdfff;
    }
    // One character of more than one byte, in valid UTF-8.
    bool utf8Sequence()
    {
        const auto c = uchar(*m_p);
        // The lead byte gives the length. 0 stands for a byte that cannot start a character, such
        // as a stray continuation byte.
        const int length = (c & 0xe0) == 0xc0 ? 2 : (c & 0xf0) == 0xe0 ? 3 : (c & 0xf8) == 0xf0 ? 4 : 0;
        if (length == 0 || m_end - m_p < length)
            return false;
        // The mask keeps the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for lengths 2, 3
        // and 4. For the bytes c3 a9 this gives 3, and the loop makes it 3 * 64 + 41 = 233.
        char32_t code = c & (0x7f >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = uchar(m_p[i]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3f);
        }
        static const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // A code below the least for its length is an overlong form: c0 af decodes to 0x2f, under
        // 0x80, and is refused. Surrogates and codes above 0x10ffff are no valid UTF-8 either.
        if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        m_p += length;
        return true;
    }

    const char* m_p;
    const char* m_end;
};

// A stored id: decimal digits only (no sign, space or leading zero), in the id range.
bool isPlainId(QByteArrayView digits, bool escaped)
{
    // At most 16 digits keep the sum below within qint64. The test for a leading zero also refuses
    // "0" itself.
    if (escaped || digits.isEmpty() || digits.size() > 16 || digits.at(0) == '0')
        return false;
    qint64 id = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        id = id * 10 + (c - '0');
    }
    return MediaStore::isValidId(id);
}

// Tests the value, not the spelling, so 1e3 passes as 1000 while 0.5 fails.
bool isStoredSize(double d) { return d >= 0.0 && d <= double(MediaStore::kMaxFileSize) && d == std::floor(d); }

// An object of the store whose keys must be plain and unique among the ones looked at.
class Keys
{
public:
    // False for a key with an escape, or a second one of the names looked at.
    bool take(QByteArrayView key, bool escaped, std::initializer_list<const char*> names)
    {
        if (escaped)
            return false;
        // The bit is the name's position in the list: with {"id", "size", "path"}, "path" sets bit
        // 2, which has(2) reads. One Keys object must therefore be given the same list each time.
        // Names not in the list pass and may repeat.
        int index = 0;
        for (const char* name : names) {
            if (key == QByteArrayView(name)) {
                if (m_seen & (1u << index))
                    return false;
                m_seen |= 1u << index;
            }
            ++index;
        }
        return true;
    }
    bool has(int index) const { return m_seen & (1u << index); }

private:
    unsigned m_seen = 0;
};

} // namespace

// "tracks" and "playlists" are required but may be empty arrays; "version" is optional and may
// hold any well-formed value.
bool isIntactITunesDatabase(QByteArrayView json)
{
    Scanner s(json);
    Keys root;
    // Ids must be stored as JSON strings, so "id": "12" can pass and "id": 12 fails. A member of
    // any other name is only checked for being well-formed.
    const auto idOnly = [&s](QByteArrayView key, int depth, bool* ok) {
        if (key != QByteArrayView("id"))
            return s.value(depth);
        QByteArrayView digits;
        bool escapedId = false;
        *ok = s.string(&digits, &escapedId) && isPlainId(digits, escapedId);
        return *ok;
    };
    // The Keys object is made anew for each track, so a name may appear once per track, and one
    // left out shows in the has() checks.
    const auto track = [&](int depth) {
        Keys keys;
        const bool read = s.object(depth, [&](QByteArrayView key, bool escaped, int inner) {
            if (!keys.take(key, escaped, {"id", "size", "path"}))
                return false;
            if (key == QByteArrayView("size")) {
                double size = -1;
                return s.number(&size) && isStoredSize(size);
            }
            if (key == QByteArrayView("path")) {
                QByteArrayView path;
                bool escapedPath = false;
                // The path only has to be a non-empty string; it may hold escapes, as it is not
                // compared with anything.
                return s.string(&path, &escapedPath) && !path.isEmpty();
            }
            bool idOk = true;
            return idOnly(key, inner, &idOk) && idOk;
        });
        return read && keys.has(0) && keys.has(1) && keys.has(2);
    };
    const auto playlist = [&](int depth) {
        Keys keys;
        const bool read = s.object(depth, [&](QByteArrayView key, bool escaped, int inner) {
            bool idOk = true;
            return keys.take(key, escaped, {"id"}) && idOnly(key, inner, &idOk) && idOk;
        });
        return read && keys.has(0);
    };
    const bool read = s.object(0, [&](QByteArrayView key, bool escaped, int depth) {
        if (!root.take(key, escaped, {"tracks", "playlists", "version"}))
            return false;
        if (key == QByteArrayView("tracks"))
            return s.array(depth, track);
        if (key == QByteArrayView("playlists"))
            return s.array(depth, playlist);
        return s.value(depth);
    });
    // Both lists are tested after the scan, since members may come in any order.
    return read && s.atEnd() && root.has(0) && root.has(1);
}

// Needs a "files" object, which may be empty, and reads each of its members as a size. Repeated or
// escaped names inside it are accepted, while the outer names are held to the rules of Keys.
bool isIntactCatalogue(QByteArrayView json)
{
    Scanner s(json);
    Keys root;
    const bool read = s.object(0, [&](QByteArrayView key, bool escaped, int depth) {
        if (!root.take(key, escaped, {"files", "version"}))
            return false;
        if (key != QByteArrayView("files"))
            return s.value(depth);
        // The names of the files are not looked at: every size must be one.
        return s.object(depth, [&s](QByteArrayView, bool, int) {
            double size = -1;
            return s.number(&size) && isStoredSize(size);
        });
    });
    return read && s.atEnd() && root.has(0);
}

} // namespace JsonStoreCheck
