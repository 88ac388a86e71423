// A text of at most N code page 437 characters, as the system stores names, serving
// texts and typed lines. Assigning a longer text keeps its first N characters.
#pragma once

#include <string>
#include <string_view>

template <int N>
class CountedString {
 public:
  static constexpr int kCapacity = N;

  CountedString() = default;
  CountedString(std::string_view text) { Assign(text); }  // NOLINT: texts convert freely
  CountedString(const char* text) : CountedString(std::string_view(text)) {}
  CountedString(const std::string& text) : CountedString(std::string_view(text)) {}

  void Assign(std::string_view text) {
    text_.assign(text.substr(0, text.size() < N ? text.size() : N));
  }
  CountedString& operator+=(std::string_view text) {
    Assign(text_ + std::string(text));
    return *this;
  }

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  int size() const { return static_cast<int>(text_.size()); }
  bool empty() const { return text_.empty(); }
  char operator[](int i) const { return text_[i]; }

  friend bool operator==(const CountedString& a, const CountedString& b) {
    return a.text_ == b.text_;
  }
  friend bool operator==(const CountedString& a, std::string_view b) {
    return a.text_ == b;
  }
  friend bool operator==(const CountedString& a, const char* b) { return a.text_ == b; }

 private:
  std::string text_;
};

// Keeps the first n characters of text (texts cut to a capacity).
inline std::string CutTo(std::string_view text, size_t n) {
  return std::string(text.substr(0, text.size() < n ? text.size() : n));
}

// Text in at most n characters, for a name that must give way on a crowded row: its
// whole words that fit, without the comma or blank after the last ("Strawberries, raw"
// in 16 is "Strawberries"); a first word longer than n is cut at n.
inline std::string CutToWords(std::string_view text, size_t n) {
  if (text.size() <= n) return std::string(text);
  constexpr std::string_view kBetweenWords = ", ";
  std::string_view words = text.substr(0, n);
  if (kBetweenWords.find(text[n]) == std::string_view::npos) {
    const size_t lastGap = words.find_last_of(kBetweenWords);
    if (lastGap != std::string_view::npos) words = words.substr(0, lastGap);
  }
  const size_t end = words.find_last_not_of(kBetweenWords);
  if (end == std::string_view::npos) return std::string(text.substr(0, n));
  return std::string(words.substr(0, end + 1));
}
