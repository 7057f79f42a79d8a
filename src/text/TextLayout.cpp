// Layout: glyphs from the font service, wrapping or scaling to fit, line ends, alignment
// and the anchor that places the block on the label's origin.

#include "foundation/Utf8.h"
#include "text/Text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Marvolt {

using engine::CharacterInfo;
using engine::FontStyle;

namespace {
// A newline at index 0 and one at index 1 both record line end 0; the alignment loop needs each
// end once, in order.
void KeepFirstOccurrences(std::vector<int>& v) {
    std::vector<int> out;
    for (int x : v)
        if (std::find(out.begin(), out.end(), x) == out.end())
            out.push_back(x);
    v.swap(out);
}
} // namespace

engine::Font* Text::FontOf(const TextInfo& r) const {
    if (r.fontData && r.fontData->font)
        return r.fontData->font.get();
    return font.get();
}

// The order matters: a font of fixed size has its glyphs at that size, so it beats the tag's
// quality. Next comes the size of a glyph already fetched, and last the label's quality.
int Text::GetFontSize(const engine::Font* f, const TextInfo& r) const {
    if (f && !f->dynamic() && f->fontSize() != 0)
        return f->fontSize();
    if (r.fontData)
        return r.fontData->quality;
    if (r.ch.size != 0)
        return r.ch.size;
    return quality;
}

float Text::AdvanceOf(const TextInfo& r, char32_t c, float p) const {
    // A tab takes its width from the character size, not from a glyph: tabSize 4 at size 16 gives
    // 4 * 0.5 * 16 = 32.
    if (c == U'\t')
        return tabSize * 0.5f * r.size;
    if (!r.quadData && p <= 0)
        return 0;
    return r.Advance(characterSpacing, p).x;
}

void Text::GlyphPass(bool) {
    for (size_t i = 0; i < hyphenedText.size(); ++i) {
        TextInfo& r = info[i];
        engine::Font* f = FontOf(r);
        if (!f)
            continue;
        int p = GetFontSize(f, r);
        char32_t c = hyphenedText[i];
        // The glyph is requested before it is read. If the read fails, r.ch keeps its old value,
        // and a size of 0 there sends pixelOf to GetFontSize.
        f->RequestCharactersInTexture(std::u32string_view(&c, 1), p, r.ch.style);
        CharacterInfo g;
        if (f->GetCharacterInfo(c, g, p, r.ch.style))
            r.ch = g;
    }
}

// Works in two passes: the first inserts newlines where the running width passes autoWrap, the
// second walks the result and gives each character its pen position. hyphenedText and info are
// parallel, so whatever is inserted in one must be inserted at the same index in the other.
void Text::WrapText() {
    drawText = ParseText(Utf8::Decode(_text));
    lineBreaks.clear();
    hyphenedText = drawText;
    auto pixelOf = [&](const TextInfo& r) {
        return static_cast<float>(r.ch.size > 0 ? r.ch.size : GetFontSize(FontOf(r), r));
    };

    if (autoWrap > 0) {
        GlyphPass(false);
        float w = 0;
        int k = 0;
        size_t i = 0;
        while (i < hyphenedText.size()) {
            engine::Font* f = FontOf(info[i]);
            int p = GetFontSize(f, info[i]);
            CharacterInfo space, hyphen;
            if (f) {
                f->RequestCharactersInTexture(U"-", p, style);
                f->GetCharacterInfo(U' ', space, p, style);
                f->GetCharacterInfo(U'-', hyphen, p, style);
            }
            char32_t c = hyphenedText[i];
            if (c == U'\n')
                w = 0;
            else
                w += AdvanceOf(info[i], c, pixelOf(info[i]));
            if (w > autoWrap) {
                long b = -1, lf = -1;
                for (long j = static_cast<long>(i); j >= 0; --j) {
                    char32_t cj = hyphenedText[static_cast<size_t>(j)];
                    if (b < 0 && (cj == U' ' || cj == U'-' || cj == U'\t'))
                        b = j;
                    if (lf < 0 && cj == U'\n')
                        lf = j;
                    if (b >= 0 && lf >= 0)
                        break;
                }
                bool lineStart = lf == static_cast<long>(i) - 1;
                // A break point before lf belongs to a line already finished, and using it would
                // not shorten this one.
                if (lf < b && b != -1 && !breakText) {
                    size_t bb = static_cast<size_t>(b);
                    // A hyphen stays and gets a newline after it, while a space or tab is
                    // overwritten. In "ab cd" with the overflow at d, index 2 becomes the newline
                    // and measuring restarts at c, index 3.
                    if (hyphenedText[bb] == U'-') {
                        hyphenedText.insert(bb + 1, 1, U'\n');
                        info.insert(info.begin() + static_cast<long>(bb) + 1, TextInfo(info[bb], space));
                        ++k;
                        w = 0;
                        i = bb + 2;
                    } else {
                        hyphenedText[bb] = U'\n';
                        w = 0;
                        i = bb + 1;
                    }
                    continue;
                }
                // A character that already starts its line stays there: breaking before it
                // again would never end.
                if (i > 0 && !lineStart) {
                    size_t src = i - static_cast<size_t>(std::min<long>(k, static_cast<long>(i)));
                    TextInfo source = info[src];
                    bool skip = source.size > autoWrap;
                    if (insertHyphens) {
                        hyphenedText.insert(i, U"-\n");
                        info.insert(info.begin() + static_cast<long>(i),
                                    {TextInfo(source, hyphen), TextInfo(source, space)});
                        k += 2;
                        // The hyphen is now at i, the newline at i + 1 and the character at i + 2,
                        // so 1 resumes on the newline, which resets w, and 3 also passes the
                        // character.
                        i += skip ? 3 : 1;
                    } else {
                        hyphenedText.insert(i, 1, U'\n');
                        info.insert(info.begin() + static_cast<long>(i), TextInfo(source, space));
                        k += 1;
                        i += skip ? 2 : 1;
                    }
                    w = 0;
                    continue;
                }
            }
            ++i;
        }
    } else {
        GlyphPass(false);
    }

    CurrentLineCount = 0;
    Vector3 pen;
    size_t n = hyphenedText.size();
    for (size_t i = 0; i < n; ++i) {
        TextInfo& r = info[i];
        float p = pixelOf(r);
        r.pos = pen;
        char32_t c = hyphenedText[i];
        if (c == U'\n') {
            // lineBreaks holds the index of the last character of each line, without the newline:
            // "ab", a newline and "cd" give 1 and 4.
            lineBreaks.push_back(i == 0 ? 0 : static_cast<int>(i) - 1);
            pen = {0, pen.y - lineSpacing * size, 0};
            ++CurrentLineCount;
        } else if (i == n - 1) {
            lineBreaks.push_back(static_cast<int>(i));
        } else {
            pen.x += AdvanceOf(r, c, p);
        }
        // Cuts the text just after the newline that reaches the limit. info keeps its full length,
        // so hyphenedText tells how many characters are left.
        if (lineCountLimit > 0 && CurrentLineCount >= lineCountLimit && i != n - 1) {
            hyphenedText.resize(i + 1);
            break;
        }
    }
    KeepFirstOccurrences(lineBreaks);
}

// Measures at full size, derives one factor of at most 1 and then places the characters with their
// sizes multiplied by it. Nothing is wrapped; only newlines in the text end a line.
void Text::ScaleText() {
    drawText = ParseText(Utf8::Decode(_text));
    lineBreaks.clear();
    hyphenedText = drawText;
    GlyphPass(true);
    auto pixelOf = [&](const TextInfo& r) {
        return static_cast<float>(r.ch.size > 0 ? r.ch.size : GetFontSize(FontOf(r), r));
    };

    factorSize = 1;
    actualSize = size;
    if (isHorizontalScale || isVerticalScale) {
        std::vector<std::vector<const TextInfo*>> lines;
        std::vector<float> widths;
        std::vector<const TextInfo*> current;
        float w = 0;
        for (size_t i = 0; i < hyphenedText.size(); ++i) {
            const TextInfo& r = info[i];
            if (engine::Font* f = FontOf(r))
                f->RequestCharactersInTexture(U" -", GetFontSize(f, r), FontStyle::Normal);
            char32_t c = hyphenedText[i];
            if (c != U'\n' && c != U'\t' && c != U' ')
                current.push_back(&r);
            if (c == U'\n') {
                widths.push_back(w);
                lines.push_back(current);
                current.clear();
                w = 0;
            } else {
                w += AdvanceOf(r, c, pixelOf(r));
            }
        }
        if (!current.empty())
            lines.push_back(current);
        widths.push_back(w);
        size_t n = lines.size();
        float W = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());

        // The clamp shrinks but does not enlarge: a widest line of 200 with horizontalScaleSize
        // 100 gives 0.5, a line of 50 gives 1.
        float factor = W > 0 && isHorizontalScale ? std::clamp(horizontalScaleSize / W, 0.0f, 1.0f) : 1.0f;
        factorSize = factor;
        // Height is measured at the size already reduced for width, so the two factors multiply.
        // Top 6, bottom -2, lineSpacing 1, actualSize 8 and two lines give 6 + 2 + 8 = 16; a
        // verticalScaleSize of 8 then halves the factor.
        if (isVerticalScale && n >= 1 && !lines[0].empty()) {
            actualSize = size * factor;
            float top = 0;
            for (const TextInfo* r : lines[0])
                if (r->ch.size > 0)
                    top = std::max(top, r->ch.maxY * actualSize / r->ch.size);
            // If the last line has no fetched glyph this value stays, height turns negative and
            // the vertical step is skipped.
            float bottom = FLT_MAX;
            for (const TextInfo* r : lines[n - 1])
                if (r->ch.size > 0)
                    bottom = std::min(bottom, r->ch.minY * actualSize / r->ch.size);
            float height = top - bottom + lineSpacing * actualSize * static_cast<float>(n - 1);
            if (height > 0) {
                factor *= std::clamp(verticalScaleSize / height, 0.0f, 1.0f);
                factorSize = factor;
            }
        }
        actualSize = size * factorSize;
    }

    Vector3 pen;
    size_t n = hyphenedText.size();
    for (size_t i = 0; i < n; ++i) {
        TextInfo& r = info[i];
        // Has to wait until here, because the widths above were taken from the unscaled sizes.
        r.size *= factorSize;
        float p = pixelOf(r);
        r.pos = pen;
        char32_t c = hyphenedText[i];
        if (c == U'\n') {
            lineBreaks.push_back(i == 0 ? 0 : static_cast<int>(i) - 1);
            pen = {0, pen.y - lineSpacing * size * factorSize, 0};
        } else if (i == n - 1) {
            lineBreaks.push_back(static_cast<int>(i));
        } else {
            pen.x += AdvanceOf(r, c, p);
        }
    }
    KeepFirstOccurrences(lineBreaks);
}

// Needs pos and lineBreaks from WrapText or ScaleText, and adds to pos, so it may run only once
// per layout.
void Text::ApplyOffsetDataToTextInfo() {
    auto pixelOf = [&](const TextInfo& r) {
        return static_cast<float>(r.ch.size > 0 ? r.ch.size : GetFontSize(FontOf(r), r));
    };
    std::vector<float> widths;
    float W = 0;
    for (int e : lineBreaks) {
        float width = info[static_cast<size_t>(e)].TopRight(pixelOf(info[static_cast<size_t>(e)])).x;
        // Pixel size 0 with a zero extent makes TopRight multiply 0 by infinity; the NaN would
        // spread to centred and right-aligned characters.
        if (std::isnan(width))
            width = 0;
        widths.push_back(width);
        W = std::max(W, width);
    }
    if (widths.empty())
        W = 0;

    float g = size;
    size_t start = 0;
    for (size_t l = 0; l < lineBreaks.size(); ++l) {
        size_t e = static_cast<size_t>(lineBreaks[l]);
        for (size_t j = start; j <= e && j < info.size(); ++j) {
            // The free room on the line. With W 100 and a line of 60, o is 40: Right moves by 40,
            // Center by 20.
            float o = autoWrap > 0 ? autoWrap - widths[l] : W - widths[l];
            if (info[j].alignment == Alignment::Right)
                info[j].pos.x += o;
            else if (info[j].alignment == Alignment::Center)
                info[j].pos.x += o / 2;
            g = std::min(g, info[j].pos.y);
        }
        start = e + 1;
    }

    float x = 0, y = 0;
    // The anchors form a 3 by 3 grid: 5 is column 2 and row 1, the right edge at mid-height. Other
    // values leave x and y at 0.
    if (anchor >= 0 && anchor <= 8) {
        int column = anchor % 3, row = anchor / 3;
        bool wrapped = isWparText && autoWrap > 0;
        // This must come after the alignment loop, which still reads autoWrap. The field stays 0
        // for later layouts.
        if (!wrapped)
            autoWrap = 0;
        float width = wrapped ? autoWrap : W;
        x = column == 0 ? 0 : column == 1 ? width / 2 : width;
        // g is the lowest pen height. With size 16 and g -16, the top row gives 16, the bottom row
        // -16 and the middle 0.
        if (row == 0)
            y = size;
        else if (row == 2)
            y = g;
        else if (anchor != 4)
            y = (g + size) / 2;
        else
            y = wrapped ? factorSize * (g + size) / 2 : (g + size * factorSize) / 2;
    } else if (!(isWparText && autoWrap > 0)) {
        autoWrap = 0;
    }
    // Subtracting x and y puts the anchor point at baseOffset.
    for (TextInfo& r : info)
        r.pos = r.pos + baseOffset - Vector3{x, y, 0};
}

} // namespace Marvolt
