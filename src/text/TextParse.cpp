// Tag parsing: the raw text becomes the drawn text and one style record per character.

#include "engine/Log.h"
#include "foundation/Utf8.h"
#include "text/Text.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace Marvolt {

using engine::FontStyle;

namespace {

// Tag values are English keywords: only ASCII letters fold.
std::string AsciiLowerCase(std::string s) {
    // Bytes of multi-byte UTF-8 characters lie outside A to Z, so they pass through unchanged.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A culture-neutral number: surrounding white space, a sign or parentheses, thousands
// separators, a decimal point, an exponent and a leading or trailing currency sign.
std::optional<float> ParseNumber(std::string s) {
    auto trim = [](std::string& t) {
        size_t a = t.find_first_not_of(" \t\r\n");
        size_t b = t.find_last_not_of(" \t\r\n");
        t = a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
    };
    trim(s);
    bool negative = false;
    // Parentheses mean a negative number: "(1,234.5)" becomes -1234.5. A sign inside them is not
    // stripped further down, so "(-5)" is rejected.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = s.substr(1, s.size() - 2);
        trim(s);
    }
    if (!s.empty() && (s.front() == '$'))
        s.erase(0, 1);
    if (!s.empty() && (s.back() == '$'))
        s.pop_back();
    if (!negative && !s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.erase(0, 1);
    }
    std::string digits;
    // Commas are dropped wherever they stand, with no check of the grouping, so "1,5" reads as 15.
    for (char c : s)
        if (c != ',')
            digits.push_back(c);
    // from_chars would accept a minus sign itself, so a second sign, as in "--5", has to be
    // refused here.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-')
        return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The whole string must be used up, which rejects "12px". from_chars also reads "inf" and
    // "nan", and the finite check keeps those out of the size arithmetic.
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

// Expects a digit that ValidHexcode has accepted; other characters give a meaningless number.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

} // namespace

// Styles need a dynamic font, and the label's own font decides, not one chosen by a font tag. Bold
// and italic combine; adding a style that is already there changes nothing.
FontStyle Text::AddStyle(FontStyle s, FontStyle added) const {
    if (!font || !font->dynamic())
        return FontStyle::Normal;
    if (s == FontStyle::Normal)
        return added;
    if ((s == FontStyle::Bold && added == FontStyle::Italic) ||
        (s == FontStyle::Italic && added == FontStyle::Bold))
        return FontStyle::BoldAndItalic;
    return s;
}

// Styles are not counted: after two bold tags a single closing tag ends bold. Removing a style
// that is not set leaves the rest as it was.
FontStyle Text::SubtractStyle(FontStyle s, FontStyle removed) const {
    if (!font || !font->dynamic())
        return FontStyle::Normal;
    if (s == FontStyle::BoldAndItalic && removed == FontStyle::Bold)
        return FontStyle::Italic;
    if (s == FontStyle::BoldAndItalic && removed == FontStyle::Italic)
        return FontStyle::Bold;
    if (s == removed && (s == FontStyle::Bold || s == FontStyle::Italic))
        return FontStyle::Normal;
    return s;
}

// Three or four digits are the short form and six or eight the long one, the longer of each pair
// carrying alpha. A leading # is not accepted.
bool Text::ValidHexcode(const std::string& v) {
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8)
        return false;
    return v.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

// The data table is asked first, so an entry there overrides a hex code or built-in name spelled
// the same. Matching is case-sensitive for names.
std::shared_ptr<ColorData> Text::GetColor(const std::string& value) {
    auto& colors = Data()->colors;
    if (auto it = colors.find(value); it != colors.end())
        return it->second;
    if (ValidHexcode(value)) {
        int c[4] = {255, 255, 255, 255};
        bool doubled = value.size() <= 4;
        size_t channels = doubled ? value.size() : value.size() / 2;
        // Short digits are multiplied by 17, which repeats them: "f80" gives 255, 136, 0. The long
        // "ff800080" gives 255, 128, 0 and alpha 128. Alpha stays 255 when it is not given.
        for (size_t k = 0; k < channels; ++k)
            c[k] =
                doubled ? HexDigit(value[k]) * 17 : HexDigit(value[2 * k]) * 16 + HexDigit(value[2 * k + 1]);
        return std::make_shared<ColorData>(Color{c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f});
    }
    static const std::pair<const char*, Color> names[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 235 / 255.0f, 4 / 255.0f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"clear", {0, 0, 0, 0}},
    };
    for (auto& [n, c] : names)
        if (value == n)
            return std::make_shared<ColorData>(c);
    // An unknown name takes the label's colour of this moment. As the character now has colour
    // data of its own, Recolor will skip it.
    return std::make_shared<ColorData>(color.ToColor());
}

// Walks the text once, editing it in place: known tags are cut out and change state, and each
// remaining character gets a copy of state in info at its own index.
std::u32string Text::ParseText(std::u32string text) {
    info.clear();
    parsedDrawOrder = drawOrder;
    // Starts from the label's own settings. Closing tags return to those too, not to the value
    // before the opening tag, so nested tags of one kind do not stack.
    TextInfo state(*this);
    auto& d = *Data();

    // Keeps a size tag's result within a sane range, so no text can blow a label up.
    auto setSize = [&](float wanted, const std::string& tag) {
        // Negative results end at 0 and large ones at the limit. The limit follows the label's
        // size, so the same tag can be clamped on a small label and not on a large one.
        float limit = std::fabs(size) * MaxTagSizeFactor;
        float clamped = std::clamp(wanted, 0.0f, limit);
        if (clamped != wanted)
            engine::Log::Warning("[Text] Size tag '" + tag + "' is out of range; using size " +
                                 std::to_string(clamped));
        state.size = clamped;
    };

    size_t i = 0;
    while (i < text.size()) {
        bool wasTag = false;
        if (richText && text[i] == U'<') {
            size_t close = text.find(U'>', i);
            if (close != std::u32string::npos) {
                // An equals sign counts only before the closing bracket; one later in the text
                // belongs to something else.
                size_t eq = text.find(U'=', i);
                bool hasValue = eq != std::u32string::npos && eq < close;
                // The head keeps its last sign, so "<size=40>" splits into "<size=" and "40",
                // while "<b>" stays whole. That is why tags with a value are compared with the
                // equals sign at their end.
                std::string head = Utf8::Encode(text.substr(i, (hasValue ? eq : close) - i + 1));
                std::string value =
                    hasValue ? Utf8::Encode(text.substr(eq + 1, close - eq - 1)) : std::string();
                std::u32string replacement;
                bool known = true;
                if (head == "<b>") {
                    state.ch.style = AddStyle(state.ch.style, FontStyle::Bold);
                } else if (head == "</b>") {
                    state.ch.style = SubtractStyle(state.ch.style, FontStyle::Bold);
                } else if (head == "<i>") {
                    state.ch.style = AddStyle(state.ch.style, FontStyle::Italic);
                } else if (head == "</i>") {
                    state.ch.style = SubtractStyle(state.ch.style, FontStyle::Italic);
                } else if (head == "<s=") {
                    if (auto v = ParseNumber(value))
                        setSize(size * *v, "<s=" + value + ">");
                } else if (head == "</s>" || head == "</size>") {
                    state.size = size;
                } else if (head == "<size=") {
                    if (auto v = ParseNumber(value))
                        setSize(*v, "<size=" + value + ">");
                } else if (head == "<c=") {
                    // All three are cleared first so that at most one is set afterwards. Textures
                    // are searched before gradients, and colours come last because GetColor
                    // returns a result for any name.
                    state.colorData = nullptr;
                    state.gradientData = nullptr;
                    state.textureData = nullptr;
                    if (auto t = d.textures.find(value); t != d.textures.end())
                        state.textureData = t->second;
                    else if (auto g = d.gradients.find(value); g != d.gradients.end())
                        state.gradientData = g->second;
                    else
                        state.colorData = GetColor(value);
                } else if (head == "</c>") {
                    state.colorData = nullptr;
                    state.gradientData = nullptr;
                    state.textureData = nullptr;
                } else if (head == "<f=" || head == "<font=") {
                    if (auto f = d.fonts.find(value); f != d.fonts.end())
                        state.fontData = f->second;
                } else if (head == "</f>" || head == "</font>") {
                    state.fontData = nullptr;
                } else if (head == "<q=" || head == "<quad=") {
                    if (auto q = d.quads.find(value); q != d.quads.end() && !state.quadData) {
                        state.quadData = q->second;
                        // The picture needs a character to hold its place in the text. The loop
                        // reads this one next, and it receives the record with quadData.
                        replacement = U"`";
                    }
                } else if (head == "<e=") {
                    state.ev.push_back(value);
                } else if (head == "<e2=") {
                    state.ev2.push_back(value);
                } else if (head == "</e>" || head == "</e2>") {
                    state.ev2.clear();
                } else if (head == "<a=") {
                    std::string v = AsciiLowerCase(value);
                    if (v == "left")
                        state.alignment = Alignment::Left;
                    else if (v == "right")
                        state.alignment = Alignment::Right;
                    else if (v == "center" || v == "centre")
                        state.alignment = Alignment::Center;
                } else if (head == "</a>") {
                    state.alignment = alignment;
                } else if (head == "<drawOrder=") {
                    // There is one draw order for the whole text, so the last such tag decides,
                    // wherever it stands. An unknown value changes nothing.
                    std::string v = AsciiLowerCase(value);
                    if (v == "lefttoright" || v == "ltr")
                        parsedDrawOrder = DrawOrder::LeftToRight;
                    else if (v == "allatonce" || v == "all")
                        parsedDrawOrder = DrawOrder::AllAtOnce;
                    else if (v == "onewordatatime" || v == "robot")
                        parsedDrawOrder = DrawOrder::OneWordAtATime;
                    else if (v == "random")
                        parsedDrawOrder = DrawOrder::Random;
                    else if (v == "righttoleft" || v == "rtl")
                        parsedDrawOrder = DrawOrder::RightToLeft;
                    else if (v == "reverseltr")
                        parsedDrawOrder = DrawOrder::ReverseLTR;
                } else if (head == "</drawOrder>") {
                    parsedDrawOrder = drawOrder;
                } else if (head == "<br>") {
                    replacement = U"\n";
                } else {
                    // An unknown tag stays in the text and is drawn. Just its opening bracket is
                    // passed over at this step, so a known tag further inside, as in "<zz<b>", is
                    // still found.
                    known = false;
                }
                // A known tag is removed even when its value was unusable. i stays where it is, so
                // the replacement or the following text is read next.
                if (known) {
                    text.erase(i, close - i + 1);
                    text.insert(i, replacement);
                    wasTag = true;
                }
            }
        }
        // After a tag, index i already has a record, which the next pass replaces. A tag at the
        // very end leaves its record in place: "a</b>" gives one character and two records, so
        // info can be one longer than the text.
        if (info.size() == i + 1)
            info[i] = state;
        else
            info.push_back(state);
        if (!wasTag) {
            // A picture applies to its one placeholder character; without this the letters after
            // it would be drawn as the picture too.
            state.quadData = nullptr;
            ++i;
        }
        state.ev.clear();
    }
    return text;
}

} // namespace Marvolt
