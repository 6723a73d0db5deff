// A hand, a pile or a selection. `Card` is CCard, or a game's own card that derives from it. Cards are
// matched by value and suit alone.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "rules/shared/card.h"

template <typename Card>
class CCardList {
public:
    using value_type = Card;
    using iterator = typename std::vector<Card>::iterator;
    using const_iterator = typename std::vector<Card>::const_iterator;

    CCardList() = default;
    CCardList(std::initializer_list<Card> cards) : cards_(cards) {}
    // Another player's hand, of which only the size is known.
    static CCardList Hidden(int count) {
        CCardList list;
        list.cards_.resize(std::max(count, 0));
        return list;
    }

    int Size() const { return static_cast<int>(cards_.size()); }
    bool IsEmpty() const { return cards_.empty(); }
    Card& operator[](int index) { return cards_[index]; }
    const Card& operator[](int index) const { return cards_[index]; }
    // None when the list is empty.
    std::optional<Card> GetLast() const {
        if (IsEmpty()) return std::nullopt;
        return cards_.back();
    }
    iterator begin() { return cards_.begin(); }
    iterator end() { return cards_.end(); }
    const_iterator begin() const { return cards_.begin(); }
    const_iterator end() const { return cards_.end(); }
    bool operator==(const CCardList&) const = default;

    // The first match, or -1. `CCard{}` finds a hidden card.
    int GetCardIndex(CCard card) const {
        const auto found = std::ranges::find(cards_, card, Face);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(CCard card) const { return GetCardIndex(card) >= 0; }
    int CountValue(int value) const { return std::ranges::count(cards_, value, &Card::value); }
    // A copy of `count` cards from `first` on, or of as many as there are.
    CCardList Slice(int first, int count) const {
        CCardList slice;
        for (int i = first; i < std::min(first + count, Size()); ++i) slice.Add(cards_[i]);
        return slice;
    }
    template <typename Predicate>
    CCardList Where(Predicate wanted) const {
        CCardList matches = *this;
        std::erase_if(matches.cards_, [&](const Card& card) { return !wanted(card); });
        return matches;
    }

    void Reset() { cards_.clear(); }
    void Add(const Card& card) { cards_.push_back(card); }
    void AddSet(const CCardList& other) { cards_.insert(end(), other.begin(), other.end()); }
    // Takes out the card at the index.
    Card Pick(int index) {
        const Card card = cards_[index];
        cards_.erase(begin() + index);
        return card;
    }
    // Takes out the last card; none when the list is empty.
    std::optional<Card> PickLast() {
        const std::optional<Card> last = GetLast();
        if (last) cards_.pop_back();
        return last;
    }
    // Exchanges the cards at the two places.
    void Swap(int first, int second) { std::swap(cards_[first], cards_[second]); }
    // Takes out the first match, and tells whether there was one.
    bool Remove(CCard card) {
        const int index = GetCardIndex(card);
        if (index >= 0) Pick(index);
        return index >= 0;
    }
    void RemoveSet(const CCardList& other) {
        for (const Card& card : other) Remove(card);
    }
    // Puts a card that is not yet known in the place of the first hidden one, if any is left.
    void Reveal(const Card& card) {
        const int hidden = GetCardIndex(CCard{});
        if (hidden >= 0 && !Contains(card)) cards_[hidden] = card;
    }

    // By value, then by suit.
    void SortByValue() { std::ranges::sort(cards_, {}, Face); }
    CCardList SortedByValue() const {
        CCardList sorted = *this;
        sorted.SortByValue();
        return sorted;
    }

private:
    static CCard Face(const Card& card) { return card; }

    std::vector<Card> cards_;
};

using CCardSet = CCardList<CCard>;
