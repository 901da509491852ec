#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>

// A lazy sequence over source that yields, in source order, each element whose key has not
// been yielded before. Every enumeration (each begin()) starts with an empty set of keys.
template <std::ranges::view Source, typename KeySelector>
class DistinctByView {
    using BaseIterator = std::ranges::iterator_t<Source>;
    using Reference = std::ranges::range_reference_t<Source>;
    using Key = std::decay_t<std::invoke_result_t<KeySelector&, Reference>>;

public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::ranges::range_value_t<Source>;
        using difference_type = std::ptrdiff_t;
        using reference = Reference;
        using pointer = void;

        Iterator() = default;
        Iterator(BaseIterator at, BaseIterator end, KeySelector* selector)
            : at_(std::move(at)), end_(std::move(end)), selector_(selector),
              seen_(std::make_shared<std::unordered_set<Key>>()) {
            SkipSeen();
        }

        reference operator*() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

    private:
        void SkipSeen() {
            while (at_ != end_ && !seen_->insert(std::invoke(*selector_, *at_)).second) ++at_;
        }

        BaseIterator at_{};
        BaseIterator end_{};
        KeySelector* selector_ = nullptr;
        std::shared_ptr<std::unordered_set<Key>> seen_;
    };

    DistinctByView(Source source, KeySelector selector) : source_(std::move(source)), selector_(std::move(selector)) {}

    Iterator begin() { return Iterator(std::ranges::begin(source_), std::ranges::end(source_), &selector_); }
    Iterator end() { return Iterator(std::ranges::end(source_), std::ranges::end(source_), nullptr); }

private:
    Source source_;
    KeySelector selector_;
};

class LinqExtension {
public:
    // Keys are compared with their type's equality and kept in a hash set (std::hash).
    // A temporary source is kept inside the sequence; a named one is referred to.
    template <std::ranges::input_range Range, typename KeySelector>
        requires std::ranges::common_range<Range>
    static auto DistinctBy(Range&& source, KeySelector keySelector) {
        using Source = std::views::all_t<Range>;
        return DistinctByView<Source, KeySelector>(std::views::all(std::forward<Range>(source)),
                                                   std::move(keySelector));
    }
};
