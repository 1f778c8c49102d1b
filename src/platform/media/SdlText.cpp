/*
 * Draws UTF-8 text into an image, switching fonts where the first one lacks a character. create()
 * starts SDL_ttf, asks fontconfig for a Latin and a Japanese font file and opens what it finds as
 * a chain, giving up when the chain stays empty. render() sets the whole chain to one size, cuts
 * the text into runs that share a font, rasterizes the runs in white and copies their coverage
 * into one image in the asked colour. The open fonts and their current size are shared state that
 * render() changes from call to call.
 */
#include "platform/media/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace qb {
namespace {

struct FontWanted {
    const char* role;
    std::vector<const char*> patterns;   // fontconfig patterns, best first
    char32_t probe;                      // a character the font must have
    const char* package;                 // where a Debian-like system gets one
};

const FontWanted kLatin{"Latin", {"DejaVu Sans:bold", "Liberation Sans:bold", "sans-serif:bold"}, U'A',
                        "fonts-dejavu-core"};
const FontWanted kJapanese{"Japanese", {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "sans-serif:lang=ja"},
                           U'\u3042', "fonts-ipafont-gothic"};

// fontconfig always answers with some font; keep it only if it has the probe character.
std::string findFont(FcConfig* config, const FontWanted& want) {
    for (const char* pattern : want.patterns) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
        if (!pat) continue;
        // Fontconfig expects both substitutions before a match: first the configuration's rules,
        // then defaults for what the pattern still leaves unset.
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        FcPattern* match = FcFontMatch(config, pat, &result);
        std::string path;
        if (match) {
            // Both pointers refer to data owned by the match, so the path is copied into a string
            // before the match is destroyed.
            FcChar8* file = nullptr;
            FcCharSet* chars = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, want.probe))
                path = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        if (!path.empty()) return path;
    }
    return {};
}

// Decodes one UTF-8 character at `i` and moves past it; a broken byte reads as U+FFFD.
char32_t nextChar(std::string_view s, size_t& i) {
    unsigned char c = s[i];
    // The lead byte's high bits give the number of bytes that follow: 0xE3 >> 4 is 14, so two
    // follow. A stray continuation byte such as 0x81 fits no case and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For E3 81 82
    // this is 3, then 0xC1, then 0x3042.
    char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = s[i + k];
        if ((cc & 0xc0) != 0x80) {
            // Skips just the lead byte, so the byte that broke the sequence is decoded afresh and
            // a good character there is not lost.
            ++i;
            return U'\uFFFD';
        }
        cp = cp << 6 | (cc & 0x3f);
    }
    i += size_t(extra) + 1;
    return cp;
}

}  // namespace

struct SdlText::Fonts {
    struct Font {
        std::string path;
        TTF_Font* font = nullptr;
    };
    std::vector<Font> chain;
    int size = 0;

    ~Fonts() {
        // The fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
        for (Font& f : chain) TTF_CloseFont(f.font);
        TTF_Quit();
    }
    // One open font per file, set to the size asked for (labels change size as they scale).
    void setSize(int px) {
        if (px == size) return;
        for (Font& f : chain) TTF_SetFontSize(f.font, px);
        size = px;
    }
    size_t fontFor(char32_t c) const {
        for (size_t k = 0; k < chain.size(); ++k)
            if (TTF_GlyphIsProvided32(chain[k].font, Uint32(c))) return k;
        // A character that no font has goes to the first font, so the index is valid as long as
        // the chain is not empty, which create() ensures.
        return 0;
    }
};

std::unique_ptr<SdlText> SdlText::create() {
    if (TTF_Init() != 0) {
        std::cerr << "quellbarrow: cannot start SDL_ttf: " << TTF_GetError() << "\n";
        return nullptr;
    }
    // Made only after TTF_Init has succeeded, because its destructor calls TTF_Quit, also on the
    // early return below.
    auto fonts = std::make_unique<Fonts>();
    // A configuration of our own, released after the search (the shared one lives until exit).
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (const FontWanted* want : {&kLatin, &kJapanese}) {
        std::string path = config ? findFont(config, *want) : std::string();
        TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), 32);
        if (!font) {
            std::cerr << "quellbarrow: no " << want->role << " font found (install " << want->package << ")"
                      << (path.empty() ? "" : std::string(": ") + TTF_GetError()) << "\n";
            continue;
        }
        fonts->chain.push_back({path, font});
    }
    if (config) FcConfigDestroy(config);
    if (fonts->chain.empty()) {
        std::cerr << "quellbarrow: no usable font, texts will not be drawn\n";
        return nullptr;
    }
    // Must equal the size the fonts were opened at, or setSize() could skip a change that is
    // needed.
    fonts->size = 32;
    return std::unique_ptr<SdlText>(new SdlText(std::move(fonts)));
}

SdlText::SdlText(std::unique_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}
// Defined here, where Fonts is a complete type, as unique_ptr needs to delete it.
SdlText::~SdlText() = default;

bool SdlText::provides(char32_t c) const {
    for (const Fonts::Font& f : fonts_->chain)
        if (TTF_GlyphIsProvided32(f.font, Uint32(c))) return true;
    return false;
}

Image SdlText::render(std::string_view utf8, int pixelHeight, Color color) {
    if (utf8.empty() || pixelHeight <= 0) return {};
    fonts_->setSize(pixelHeight);
    // All fonts share one baseline and one line box, so pieces in different fonts line up.
    int ascent = 0, descent = 0;
    for (const Fonts::Font& f : fonts_->chain) {
        ascent = std::max(ascent, TTF_FontAscent(f.font));
        // SDL_ttf gives the descent as a negative number below the baseline, hence the sign
        // change.
        descent = std::max(descent, -TTF_FontDescent(f.font));
    }

    struct Piece {
        SDL_Surface* surface;
        int top;
    };
    std::vector<Piece> pieces;
    int width = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t start = i;
        size_t font = fonts_->fontFor(nextChar(utf8, i));
        size_t end = i;
        while (end < utf8.size()) {
            // A trial position: when the next character needs another font, `end` stays before it
            // and the next run starts there.
            size_t next = end;
            if (fonts_->fontFor(nextChar(utf8, next)) != font) break;
            end = next;
        }
        i = end;
        std::string run(utf8.substr(start, end - start));
        TTF_Font* f = fonts_->chain[font].font;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, run.c_str(), SDL_Color{255, 255, 255, 255});
        // A run that cannot be rendered adds no width, and the rest of the text is still drawn.
        if (!rendered) continue;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb) continue;
        // Moves a font with a smaller ascent down to the shared baseline: with ascents of 30 and
        // 28, the second font's pieces start at row 2.
        pieces.push_back({argb, ascent - TTF_FontAscent(f)});
        width += argb->w;
    }

    Image out(width, ascent + descent);
    int x = 0;
    for (Piece& piece : pieces) {
        SDL_Surface* s = piece.surface;
        for (int y = 0; y < s->h; ++y) {
            int oy = piece.top + y;
            if (oy < 0 || oy >= out.height) continue;
            // The pitch is in bytes and may include padding, so the row is found by bytes before
            // it is read as 32-bit pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
            for (int px = 0; px < s->w; ++px) {
                // The glyph's coverage is scaled by the colour's own alpha: 128 with a colour
                // alpha of 128 gives 64. The colour channels are stored unscaled.
                uint32_t alpha = (row[px] >> 24) * color.a / 255;
                if (alpha)
                    out.at(x + px, oy) = alpha << 24 | uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
            }
        }
        x += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}

}  // namespace qb
