#include "platform/resources/PlistNesting.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view binaryMagic = "bplist00";
// The trailer that ends a binary property list: sizes, object count, top object, table offset.
constexpr std::size_t binaryTrailerSize = 32;

bool xmlNestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    std::size_t at = 0;
    auto skipPast = [&](std::string_view end) {
        const std::size_t found = text.find(end, at);
        at = found == std::string_view::npos ? text.size() : found + end.size();
    };
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else {
            const std::size_t close = rest.find('>');
            const std::string_view tag =
                rest.substr(1, close == std::string_view::npos ? rest.size() - 1 : close - 1);
            if (tag == "dict" || tag == "array" || tag.starts_with("dict ") ||
                tag.starts_with("array ")) {
                if (!tag.ends_with('/') && ++depth > limit) {
                    return true;
                }
            } else if (tag == "/dict" || tag == "/array") {
                --depth;
            }
            at += close == std::string_view::npos ? rest.size() : close + 1;
        }
    }
    return false;
}

// A big-endian unsigned number of `size` bytes at `at`, if the bytes are there.
std::optional<std::uint64_t> bigEndian(std::string_view data, std::uint64_t at,
                                       std::uint64_t size) {
    if (size == 0 || size > 8 || at > data.size() || size > data.size() - at) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    }
    return value;
}

class BinaryTable {
  public:
    explicit BinaryTable(std::string_view data) : data_(data) {}

    // Reads the trailer; false when it does not describe a table inside the data.
    bool open() {
        if (data_.size() < binaryMagic.size() + binaryTrailerSize) {
            return false;
        }
        const std::uint64_t trailer = data_.size() - binaryTrailerSize;
        offsetSize_ = static_cast<unsigned char>(data_[trailer + 6]);
        refSize_ = static_cast<unsigned char>(data_[trailer + 7]);
        const auto count = bigEndian(data_, trailer + 8, 8);
        const auto top = bigEndian(data_, trailer + 16, 8);
        const auto table = bigEndian(data_, trailer + 24, 8);
        // Every object takes at least one byte and one table entry, so a count past the data's
        // size is a broken table.
        if (!count || !top || !table || *count > data_.size() || *top >= *count || refSize_ == 0 ||
            refSize_ > 8 || offsetSize_ == 0 || offsetSize_ > 8) {
            return false;
        }
        count_ = *count;
        top_ = *top;
        table_ = *table;
        return true;
    }

    std::uint64_t count() const { return count_; }
    std::uint64_t top() const { return top_; }

    // One object as far as nesting goes: whether it is a container (an array, a set or a
    // dictionary) and the objects it refers to, a dictionary's keys and then its values; nothing
    // when the object cannot be read.
    struct Object {
        bool container = false;
        std::vector<std::uint64_t> refs;
    };
    std::optional<Object> object(std::uint64_t index) const {
        const auto offset = bigEndian(data_, table_ + index * offsetSize_, offsetSize_);
        if (!offset || *offset >= data_.size()) {
            return std::nullopt;
        }
        const auto marker = static_cast<unsigned char>(data_[*offset]);
        const unsigned kind = marker >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD) {
            return Object{};
        }
        std::uint64_t entries = marker & 0x0F;
        std::uint64_t at = *offset + 1;
        if (entries == 0x0F) {
            // The count follows as an integer object: marker 0x1n, then 2^n bytes.
            const auto intMarker = bigEndian(data_, at, 1);
            if (!intMarker || (*intMarker >> 4) != 0x1 || (*intMarker & 0x0F) > 3) {
                return std::nullopt;
            }
            const std::uint64_t size = std::uint64_t{1} << (*intMarker & 0x0F);
            const auto counted = bigEndian(data_, at + 1, size);
            if (!counted) {
                return std::nullopt;
            }
            entries = *counted;
            at += 1 + size;
        }
        const std::uint64_t refCount = kind == 0xD ? entries * 2 : entries;
        if (entries > data_.size() || refCount * refSize_ > data_.size() - at) {
            return std::nullopt;
        }
        Object found{true, {}};
        found.refs.reserve(refCount);
        for (std::uint64_t i = 0; i < refCount; ++i) {
            const auto ref = bigEndian(data_, at + i * refSize_, refSize_);
            if (!ref || *ref >= count_) {
                return std::nullopt;
            }
            found.refs.push_back(*ref);
        }
        return found;
    }

  private:
    std::string_view data_;
    unsigned offsetSize_ = 0;
    unsigned refSize_ = 0;
    std::uint64_t count_ = 0;
    std::uint64_t top_ = 0;
    std::uint64_t table_ = 0;
};

bool binaryNestsDeeperThan(std::string_view data, int limit) {
    BinaryTable table(data);
    if (!table.open()) {
        return false;
    }
    const auto deepest = static_cast<std::size_t>(limit);
    // Depth first, with the path of containers from the top object on a stack of our own. An
    // object shared by several containers is walked once: its height (the containers from it
    // down, itself included) is kept.
    enum class State : std::uint8_t { unseen, onPath, done };
    std::vector<State> state(table.count(), State::unseen);
    std::vector<std::size_t> height(table.count(), 0);
    struct Step {
        std::uint64_t index;
        std::vector<std::uint64_t> refs;
        std::size_t next = 0;
        std::size_t tallestChild = 0;
    };
    std::vector<Step> path;
    // Puts a container on the path; a leaf, or an object the parser will refuse, has height 0.
    auto enter = [&](std::uint64_t index) {
        auto object = table.object(index);
        if (!object || !object->container) {
            state[index] = State::done;
            return;
        }
        state[index] = State::onPath;
        path.push_back(Step{index, std::move(object->refs)});
    };
    enter(table.top());
    while (!path.empty()) {
        if (path.size() > deepest) {
            return true;
        }
        Step& step = path.back();
        if (step.next == step.refs.size()) {
            const std::size_t finished = step.tallestChild + 1;
            height[step.index] = finished;
            state[step.index] = State::done;
            path.pop_back();
            if (!path.empty() && finished > path.back().tallestChild) {
                path.back().tallestChild = finished;
            }
            continue;
        }
        const std::uint64_t child = step.refs[step.next++];
        if (state[child] == State::onPath) {
            // A container inside itself nests without end.
            return true;
        }
        if (state[child] == State::done) {
            if (path.size() + height[child] > deepest) {
                return true;
            }
            step.tallestChild = std::max(step.tallestChild, height[child]);
        } else {
            enter(child);
        }
    }
    return false;
}

} // namespace

bool nestsDeeperThan(std::string_view data, int limit) {
    if (data.starts_with(binaryMagic)) {
        return binaryNestsDeeperThan(data, limit);
    }
    return xmlNestsDeeperThan(data, limit);
}

} // namespace engine
