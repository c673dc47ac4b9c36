#pragma once
// A small lexer and recursive-descent parser for the size and colour tags of the engine's text. It
// turns a tagged text into a flat list of leaves (plain text with its effective size and colour) that
// can render its first n characters with every tag it opens closed, so a text can be revealed
// character by character and stay well formed.
//
//   auto set = RichTextGrammar::Parser("<size=30>Hello<color=red>世界</color></size>");
//   label->text(set->GetRichText(6));   // <size=30>Hello</size><size=30><color=red>世</color></size>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tolmek_HotFix {

class Token {
public:
    std::string token;
    virtual ~Token() = default;
};

class RichTextGrammar {
public:
    enum ERichTextTokenType : uint32_t {
        None = 0,
        RichText = 1,
        Lable = 2,
        ColorParam = 4,
        LableName = 8,
        LableHead = 16,
        LableTail = 32,
        Slash = 64,
        LeftBracket = 128,
        RightBracket = 256,
        Assignment = 512,
        Text = 1024,
        Keyword = 2048,
        Digit = 4096,
        Undefined = 8192,
        NumberSign = 16384,
    };
    enum class ErrorCode : int32_t {
        Nomal = 0,
        LexialError = 1,
        SytaxError = 2,
        HeadError = 3,
        HeadParamError = 3,
        TailError = 4,
        TextError = 5,
        LableError = 6,
        NullTokenError = 7,
        EOF_ = 8,  // EOF is the C library's macro
    };

    // The parse of `content`; none for an empty text. Syntax errors are logged once and end the
    // parse; the leaves found before the error stay in the set.
    static std::optional<class RichTextSet> Parser(const std::string& content);
    // The token texts joined by "|", also written to the log.
    static std::string LogTokens(const class TokenStream& tokens);
    static ERichTextTokenType CheckLetter(const std::string& word);
    static const std::vector<std::string>& GetKeywords();
    static const std::vector<std::string>& GetOperators();
    static const std::vector<std::string>& GetColorWords();

    static std::string TypeName(uint32_t type);
    static std::string CodeName(ErrorCode code);
    // The error text of the last parse that failed on this thread (empty after a clean one).
    static const std::string& LastError();
};

class RichTextToken : public Token {
public:
    RichTextGrammar::ERichTextTokenType tokenType = RichTextGrammar::None;
    RichTextToken() = default;
    RichTextToken(RichTextGrammar::ERichTextTokenType type, std::string text) : tokenType(type) { token = std::move(text); }
    // "[Type:text]"
    std::string ToString() const;
    // True when the type has no bit outside `expected`.
    bool Matches(uint32_t expected) const { return tokenType != RichTextGrammar::None && (tokenType & ~expected) == 0; }
};

class TokenStream {
public:
    std::vector<RichTextToken> m_tokens;
    int m_curIndex = 0;
    int m_matchStart = 0;

    int Count() const { return static_cast<int>(m_tokens.size()); }
    const RichTextToken& operator[](int i) const { return m_tokens[static_cast<size_t>(i)]; }
    int curIndex() const { return m_curIndex; }
    void Next() { ++m_curIndex; }
    void Back() { --m_curIndex; }
    void NextStart() { m_matchStart = m_curIndex; }
    void BackToStart() { m_curIndex = m_matchStart; }
    bool EOF_() const { return m_curIndex >= Count(); }  // EOF is the C library's macro
    void Add(RichTextToken t) { m_tokens.push_back(std::move(t)); }
    auto begin() const { return m_tokens.begin(); }
    auto end() const { return m_tokens.end(); }
    // The tokens from `start` to `end` inclusive, stopping at the end of the list.
    TokenStream Substream(int start, int end) const;
    std::string ToString() const;

    const RichTextToken* GetCurToken(uint32_t type) const { return GetToken(m_curIndex, type); }
    const RichTextToken* GetCurForwad(int offset, uint32_t type) const { return GetToken(m_curIndex + offset, type); }
    const RichTextToken* GetToken(int index, uint32_t type) const;
};

// A node of the parse tree.
class RichText {
public:
    int32_t size = 0;   // 0: not set
    std::string color;  // empty: not set
    std::string text;
    RichText* parent = nullptr;
    std::vector<std::unique_ptr<RichText>> m_children;

    RichText* AddNode();
    // Takes the first positive size and the first colour of its ancestors for what it lacks.
    void InheritParams();
    // Appends the leaf's characters from `start`, at most `length` of them, inside its tags.
    void GetRichText(int start, int length, std::string& builder) const;
    int Length() const;
    std::string ToString() const;
};

// The leaves of one parse, in text order. A set keeps its own tree, so it stays whole when the text
// is parsed again.
class RichTextSet {
public:
    std::shared_ptr<RichText> tree;
    std::vector<const RichText*> m_richTexts;
    int textLength = 0;

    RichTextSet(std::shared_ptr<RichText> root, std::vector<const RichText*> leaves);
    int Count() const { return static_cast<int>(m_richTexts.size()); }
    const RichText& operator[](int i) const { return *m_richTexts[static_cast<size_t>(i)]; }
    // The first `length` characters of the plain text with each leaf's tags around its part.
    void GetRichText(int length, std::string& builder) const;
    std::string GetRichText(int length) const {
        std::string s;
        GetRichText(length, s);
        return s;
    }
};

class RitchTextLexer {
public:
    // The tokens of `input`; none (and an error line) for an empty text.
    static std::optional<TokenStream> Lexer(const std::string& input);
};

}  // namespace Tolmek_HotFix
