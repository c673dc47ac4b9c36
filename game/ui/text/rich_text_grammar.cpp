/*
 * Turns a text with size and color tags into styled pieces that can be shown character by
 * character. The lexer cuts the text into tokens, and the parser reads them by recursive descent
 * into a tree whose non-empty texts become leaves, each taking the parameters it lacks from its
 * ancestors. RichTextSet keeps the tree and the leaves in reading order and rebuilds the tagged
 * text for the first n characters, so a cut never leaves a tag open. The first syntax error stops
 * the parse, and the leaves found until then are kept.
 */
#include "game/ui/text/rich_text_grammar.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/render/text_metrics.h"

namespace Tolmek_HotFix {

using G = RichTextGrammar;

namespace {

// Kept per thread, cleared when Parser starts and set by a syntax error, so LastError speaks of
// the latest parse on the calling thread.
thread_local std::string lastError;

// The parameter sits between the third and fourth entries: Head checks three tokens, reads the
// parameter and then checks the bracket.
const uint32_t kHead[] = {G::LeftBracket, G::Keyword, G::Assignment, G::RightBracket};
const uint32_t kTail[] = {G::LeftBracket, G::Slash, G::Keyword, G::RightBracket};
constexpr uint32_t kTextStart = G::Text | G::Keyword | G::Digit;

bool IsOperator(uint32_t cp) { return cp == '<' || cp == '>' || cp == '=' || cp == '/' || cp == '#'; }
bool IsDigit(uint32_t cp) { return cp >= '0' && cp <= '9'; }

// Letters of any script: ASCII letters and every character from Latin-1 letters on, except the
// punctuation and symbol blocks (general punctuation, CJK symbols, full-width punctuation).
bool IsLetter(uint32_t cp) {
    if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z')) return true;
    // The two single values are the multiplication and division signs, which sit among the Latin-1
    // letters.
    if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7) return false;
    if (cp >= 0x2000 && cp <= 0x2BFF) return false;
    if (cp >= 0x3000 && cp <= 0x303F) return false;
    if (cp >= 0xFE30 && cp <= 0xFE4F) return false;
    // The full-width ranges leave out U+FF21 to U+FF3A and U+FF41 to U+FF5A, so full-width Latin
    // letters still count as letters, while full-width digits do not.
    if (cp >= 0xFF00 && cp <= 0xFF20) return false;
    if (cp >= 0xFF3B && cp <= 0xFF40) return false;
    if (cp >= 0xFF5B && cp <= 0xFF65) return false;
    if (cp == 0xFFFD) return false;
    return true;
}

int CodePoints(const std::string& s) { return static_cast<int>(engine::DecodeUtf8(s).size()); }

std::string CodePointSlice(const std::string& s, int start, int length) {
    // A slice that reaches past the end gives what there is; start must not be negative.
    std::vector<uint32_t> cps = engine::DecodeUtf8(s);
    std::string out;
    for (int k = start; k < start + length && k < static_cast<int>(cps.size()); ++k)
        engine::AppendUtf8(out, cps[static_cast<size_t>(k)]);
    return out;
}

// One parse: its tree, its leaves and the first error.
class RichTextParser {
public:
    explicit RichTextParser(TokenStream& s) : s_(s), root_(std::make_shared<RichText>()) {}

    RichTextSet Run() {
        while (!s_.EOF_()) {
            G::ErrorCode code = G::ErrorCode::Nomal;
            if (const RichTextToken* t = s_.GetCurToken(G::Text)) {
                TakeText(root_->AddNode(), *t);
            } else if (s_.GetCurToken(G::LeftBracket)) {
                code = Label(root_.get());
            } else {
                break;
            }
            // The error is logged and kept, but the set is still returned, so the text before the
            // error can be shown.
            if (code != G::ErrorCode::Nomal) {
                engine::Debug::LogError("Syntax error. " + G::CodeName(code) + " " + error_);
                lastError = error_;
                break;
            }
        }
        return RichTextSet(root_, std::move(leaves_));
    }

private:
    // The parameters are inherited once, here, so those of the surrounding spans must already be
    // set. That holds because Label calls Head before it takes a text.
    void TakeText(RichText* node, const RichTextToken& t) {
        node->text = t.token;
        if (!node->text.empty()) {
            node->InheritParams();
            leaves_.push_back(node);
        }
        s_.Next();
    }
    bool TextStarts() const { return s_.GetCurToken(kTextStart) != nullptr; }
    // A left bracket can also begin a closing tag, so the keyword after it decides.
    bool HeadStarts() const { return s_.GetCurToken(G::LeftBracket) && s_.GetCurForwad(1, G::Keyword); }

    std::string TokenText(int offset) const {
        int i = s_.curIndex() + offset;
        return i >= 0 && i < s_.Count() ? s_[i].ToString() : "[None:]";
    }

    G::ErrorCode Label(RichText* parent) {
        // The root calls this on any left bracket, so a closing tag without a head or an unknown
        // tag name is reported here.
        if (!HeadStarts() && !TextStarts()) {
            error_ = "Check Head first error: " + TokenText(0) + "|" + TokenText(1);
            return G::ErrorCode::HeadError;
        }
        // One pass per sibling. For a size 30 span around "Hi", a red "you" and "now", the outer
        // node takes "Hi", the nested call adds nodes for "you" and "now" below it and returns at
        // the closing tag's bracket, and Tail then reads that tag.
        while (true) {
            if (!HeadStarts() && !TextStarts()) return G::ErrorCode::Nomal;
            RichText* k = parent->AddNode();
            if (TextStarts()) {
                TakeText(k, s_[s_.curIndex()]);
                continue;
            }
            if (G::ErrorCode c = Head(k); c != G::ErrorCode::Nomal) return c;
            if (TextStarts()) TakeText(k, s_[s_.curIndex()]);
            if (HeadStarts()) {
                // Each nested span is a call deeper; a text from outside must not be able to exhaust the stack.
                if (++depth_ > kMaxDepth) {
                    error_ = "Lable nested deeper than " + std::to_string(kMaxDepth);
                    return G::ErrorCode::LableError;
                }
                G::ErrorCode c = Label(k);
                --depth_;
                if (c != G::ErrorCode::Nomal) return c;
            }
            if (G::ErrorCode c = Tail(); c != G::ErrorCode::Nomal) return c;
        }
    }

    // The pattern's token at `step`; an error code when it is missing or of another type.
    G::ErrorCode Expect(uint32_t type, bool head) {
        if (s_.EOF_()) {
            error_ = "Total token " + std::to_string(s_.Count()) + ",null token index " + std::to_string(s_.curIndex());
            return G::ErrorCode::NullTokenError;
        }
        const RichTextToken& t = s_[s_.curIndex()];
        if (!t.Matches(type)) {
            error_ = std::string(head ? "LableHead" : "LableTail") + " Match Failed. Match type:" + G::TypeName(type) +
                     ",Input type:" + G::TypeName(t.tokenType) + (head ? " Token: " : " Token ") + t.token;
            s_.BackToStart();
            return head ? G::ErrorCode::HeadError : G::ErrorCode::TailError;
        }
        s_.Next();
        return G::ErrorCode::Nomal;
    }

    // The kind of token after the equals sign picks the field: a number sign or a color word sets
    // color, a number sets size.
    G::ErrorCode Head(RichText* k) {
        s_.NextStart();
        for (int step = 0; step < 3; ++step)
            if (G::ErrorCode c = Expect(kHead[step], true); c != G::ErrorCode::Nomal) return c;
        if (s_.GetCurToken(G::NumberSign)) {
            std::string color = "#";
            s_.Next();
            // A hex color can fall into several tokens: 12AB34 is the number 12 and the word AB34.
            // The loop joins them after the number sign, which makes the 7 characters tested
            // below.
            while (const RichTextToken* t = s_.GetCurToken(G::Digit | G::Text)) {
                color += t->token;
                s_.Next();
            }
            if (CodePoints(color) != 7) {
                error_ = "LableParam Match Failed. Color match error: " + color;
                s_.BackToStart();
                return G::ErrorCode::HeadParamError;
            }
            k->color = color;
        } else if (const RichTextToken* d = s_.GetCurToken(G::Digit)) {
            int32_t size = 0;
            // The whole token has to fit an int32: 99999999999 overflows and gives HeadParamError,
            // not a wrapped size.
            auto [end, ec] = std::from_chars(d->token.data(), d->token.data() + d->token.size(), size);
            if (ec != std::errc() || end != d->token.data() + d->token.size()) {
                error_ = "LableParam Match Failed. Size match error: " + d->token;
                s_.BackToStart();
                return G::ErrorCode::HeadParamError;
            }
            k->size = size;
            s_.Next();
        } else if (const RichTextToken* w = s_.GetCurToken(G::ColorParam)) {
            k->color = w->token;
            s_.Next();
        } else if (!s_.EOF_()) {
            s_.Next();  // no parameter: the slot is passed over and the closing bracket is checked after it
        }
        return Expect(kHead[3], true);
    }

    G::ErrorCode Tail() {
        s_.NextStart();
        for (uint32_t type : kTail)
            if (G::ErrorCode c = Expect(type, false); c != G::ErrorCode::Nomal) return c;
        return G::ErrorCode::Nomal;
    }

    // Label runs for the root at depth 0 and may go 64 calls deeper, so 65 spans can lie inside
    // one another; the head of a 66th ends the parse with LableError.
    static constexpr int kMaxDepth = 64;

    TokenStream& s_;
    int depth_ = 0;
    std::shared_ptr<RichText> root_;
    std::vector<const RichText*> leaves_;
    std::string error_;
};

}  // namespace

// ---- grammar ----

const std::vector<std::string>& RichTextGrammar::GetOperators() {
    static const std::vector<std::string> v{"<", ">", "=", "/", "#"};
    return v;
}
const std::vector<std::string>& RichTextGrammar::GetKeywords() {
    static const std::vector<std::string> v{"size", "color"};
    return v;
}
const std::vector<std::string>& RichTextGrammar::GetColorWords() {
    static const std::vector<std::string> v{"white", "yellow", "gray", "black", "red", "green"};
    return v;
}

// The whole word must match, case included: "size" is a keyword, while "sizes" and "Size" are
// plain text.
RichTextGrammar::ERichTextTokenType RichTextGrammar::CheckLetter(const std::string& word) {
    const auto& k = GetKeywords();
    if (std::find(k.begin(), k.end(), word) != k.end()) return Keyword;
    const auto& c = GetColorWords();
    if (std::find(c.begin(), c.end(), word) != c.end()) return ColorParam;
    return Text;
}

std::string RichTextGrammar::TypeName(uint32_t type) {
    static const std::pair<uint32_t, const char*> names[] = {
        {RichText, "RichText"},       {Lable, "Lable"},         {ColorParam, "ColorParam"},
        {LableName, "LableName"},     {LableHead, "LableHead"}, {LableTail, "LableTail"},
        {Slash, "Slash"},             {LeftBracket, "LeftBracket"}, {RightBracket, "RightBracket"},
        {Assignment, "Assignment"},   {Text, "Text"},           {Keyword, "Keyword"},
        {Digit, "Digit"},             {Undefined, "Undefined"}, {NumberSign, "NumberSign"}};
    if (type == None) return "None";
    std::string out;
    for (auto& [bit, name] : names)
        if (type & bit) out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

std::string RichTextGrammar::CodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::Nomal: return "Nomal";
        case ErrorCode::LexialError: return "LexialError";
        case ErrorCode::SytaxError: return "SytaxError";
        case ErrorCode::HeadError: return "HeadError";
        case ErrorCode::TailError: return "TailError";
        case ErrorCode::TextError: return "TextError";
        case ErrorCode::LableError: return "LableError";
        case ErrorCode::NullTokenError: return "NullTokenError";
        case ErrorCode::EOF_: return "EOF";
    }
    // A code without a case above, such as HeadParamError, comes out as its number.
    return std::to_string(static_cast<int32_t>(code));
}

const std::string& RichTextGrammar::LastError() { return lastError; }

std::string RichTextGrammar::LogTokens(const TokenStream& tokens) {
    std::string out;
    for (const auto& t : tokens) out += t.token + "|";
    if (out.size() > 1) out.pop_back();
    engine::Debug::Log(out);
    return out;
}

// The two failures differ: an empty input gives no set and leaves LastError empty, while a syntax
// error gives a set of the leaves read before it and fills LastError. The tokens can go
// afterwards, as the nodes copy their text.
std::optional<RichTextSet> RichTextGrammar::Parser(const std::string& content) {
    lastError.clear();
    std::optional<TokenStream> tokens = RitchTextLexer::Lexer(content);
    if (!tokens) return std::nullopt;
    return RichTextParser(*tokens).Run();
}

// ---- tokens ----

std::string RichTextToken::ToString() const { return "[" + RichTextGrammar::TypeName(tokenType) + ":" + token + "]"; }

TokenStream TokenStream::Substream(int start, int end) const {
    TokenStream out;
    // The end index is included and both ends are clamped: Substream(-1, 2) gives tokens 0 to 2.
    for (int i = std::max(start, 0); i <= end && i < Count(); ++i) out.Add(m_tokens[static_cast<size_t>(i)]);
    return out;
}

std::string TokenStream::ToString() const {
    std::string out;
    for (const auto& t : m_tokens) out += t.token;
    return out;
}

const RichTextToken* TokenStream::GetToken(int index, uint32_t type) const {
    // Null stands for a position outside the stream as well as for a wrong type, so a caller can
    // look past the end.
    if (index < 0 || index >= Count()) return nullptr;
    const RichTextToken& t = m_tokens[static_cast<size_t>(index)];
    return t.Matches(type) ? &t : nullptr;
}

std::optional<TokenStream> RitchTextLexer::Lexer(const std::string& input) {
    if (input.empty()) {
        engine::Debug::LogError("Lexer: Input can't be null");
        return std::nullopt;
    }
    std::vector<uint32_t> cps = engine::DecodeUtf8(input);
    auto following = [&](size_t i) -> uint32_t { return i + 1 < cps.size() ? cps[i + 1] : ' '; };
    TokenStream out;
    size_t i = 0;
    while (i < cps.size()) {
        uint32_t c = cps[i];
        if (IsLetter(c)) {
            std::string word;
            // A word ends only at an operator or the end of the input, so "Lv 3 up" is one token
            // with its blanks and digit. A tag name is recognized only when an operator follows it
            // directly.
            while (true) {
                engine::AppendUtf8(word, cps[i]);
                bool end = i + 1 >= cps.size() || IsOperator(following(i));
                ++i;
                if (end) break;
            }
            out.Add(RichTextToken(RichTextGrammar::CheckLetter(word), word));
        } else if (IsDigit(c)) {
            std::string number;
            while (i < cps.size() && IsDigit(cps[i])) engine::AppendUtf8(number, cps[i++]);
            out.Add(RichTextToken(G::Digit, number));
        } else if (IsOperator(c)) {
            G::ERichTextTokenType type = c == '#' ? G::NumberSign
                                         : c == '/' ? G::Slash
                                         : c == '<' ? G::LeftBracket
                                         : c == '=' ? G::Assignment
                                                    : G::RightBracket;
            out.Add(RichTextToken(type, std::string(1, static_cast<char>(c))));
            ++i;
        } else {
            // Blanks and punctuation outside a word are dropped here; inside a word the loop above
            // has already taken them.
            ++i;
        }
    }
    return out;
}

// ---- tree and set ----

RichText* RichText::AddNode() {
    // Nodes are held by pointer, so their addresses stay the same when the vector grows; the
    // parent links and the parser's leaf list rely on that.
    m_children.push_back(std::make_unique<RichText>());
    m_children.back()->parent = this;
    return m_children.back().get();
}

void RichText::InheritParams() {
    // The nearest ancestor with a value wins, and the walk ends once both values are found. A red
    // span inside a size 30 span gives its text red and size 30.
    for (RichText* p = parent; p && (size <= 0 || color.empty()); p = p->parent) {
        if (size <= 0 && p->size > 0) size = p->size;
        if (color.empty() && !p->color.empty()) color = p->color;
    }
}

int RichText::Length() const { return CodePoints(text); }

// The tags go round the slice, so each piece closes what it opens, with size outside color. A size
// of 0 or an empty color writes no tag.
void RichText::GetRichText(int start, int length, std::string& builder) const {
    if (text.empty() || length <= 0) return;
    std::string piece = CodePointSlice(text, start, length);
    if (size > 0) builder += "<size=" + std::to_string(size) + ">";
    if (!color.empty()) builder += "<color=" + color + ">" + piece + "</color>";
    else builder += piece;
    if (size > 0) builder += "</size>";
}

std::string RichText::ToString() const {
    return "[Text:" + text + "], [Size:" + std::to_string(size) + "], [Color:" + color + "]";
}

// The leaves are bare pointers into the tree, so the set keeps the shared root alive beside them.
// textLength counts characters without tags, which makes it the number of steps the typing effect
// takes.
RichTextSet::RichTextSet(std::shared_ptr<RichText> root, std::vector<const RichText*> leaves)
    : tree(std::move(root)), m_richTexts(std::move(leaves)) {
    for (const RichText* leaf : m_richTexts) textLength += leaf->Length();
}

// With leaves of 2 and 3 characters and a length of 4, the first is written whole and leaves 2,
// the second writes its first 2, and 2 - 3 = -1 stops the loop before a third.
void RichTextSet::GetRichText(int length, std::string& builder) const {
    builder.clear();
    for (const RichText* leaf : m_richTexts) {
        if (length <= 0) break;
        leaf->GetRichText(0, length, builder);
        length -= leaf->Length();
    }
}

}  // namespace Tolmek_HotFix
