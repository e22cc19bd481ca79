/*
 * Puts parameters into written YAML and finds nodes by id. Evaluate replaces `$(name)` and marks a
 * plain `$id` with the number of its scope, and MarkedReference::Read later takes that mark apart.
 * Parameters are looked up through the rounds outwards, while ids go on from there to the template
 * that the root uses.
 */
#include "tools/pack/templates/Scope.h"

namespace pack {
namespace {

constexpr std::string_view ParameterStart = "$(";
/// A marked reference reads "$#<scope number>:<path>".
constexpr std::string_view MarkStart = "$#";

} // namespace

Yaml Scope::Evaluate(const Yaml& written) const {
    if (written.IsScalar()) return EvaluateScalar(written);
    if (written.IsNull()) return written;
    if (written.IsList()) {
        std::vector<Yaml> items;
        for (const Yaml& item : written.Items())
            items.push_back(Evaluate(item));
        return Yaml::List(std::move(items), written.Where());
    }
    std::vector<Yaml::Entry> entries;
    for (const auto& [key, value, origin] : written.Entries()) {
        if (!value) throw ContentError(origin, "'" + key + "' has no value (a #colour needs quotes)");
        // Only map keys drop out when empty. An empty list item keeps its place, so the items
        // after it do not move up.
        if (Yaml evaluated = Evaluate(value)) entries.push_back({key, std::move(evaluated), origin});
    }
    return Yaml::Map(std::move(entries), written.Where());
}

Yaml Scope::EvaluateScalar(const Yaml& written) const {
    if (written.Text().find('$') == std::string::npos) return written;
    std::string text = written.Text();
    for (size_t start = 0; (start = text.find(ParameterStart, start)) != std::string::npos;) {
        const size_t end = text.find(')', start);
        if (end == std::string::npos) written.Fail("a '$(' is not closed");
        const size_t nameStart = start + ParameterStart.size();
        const Yaml& value = Parameter(std::string_view(text).substr(nameStart, end - nameStart), written);
        // A text that is nothing but `$(name)` becomes the value itself, which may be a list or a
        // map. An empty parameter makes the whole text empty, whatever stands around it.
        if (!value || end + 1 - start == text.size()) return value;
        text.replace(start, end + 1 - start, value.Text());
        // Goes on behind the inserted value, so a `$(` inside it is not replaced again.
        start += value.Text().size();
    }
    // In scope 3, `$list.content` becomes `$#3:list.content`. A mark that came in through a
    // parameter stays: `$(target).label` with the target `$#2:list` gives `$#2:list.label`.
    if (!written.IsQuoted() && text.starts_with('$') && !text.starts_with(MarkStart)) {
        text = fmt::format("{}{}:{}", MarkStart, number, text.substr(1));
    }
    return Yaml::Scalar(text, written.Where(), written.IsQuoted());
}

const Yaml& Scope::Parameter(std::string_view name, const Yaml& user) const {
    if (const auto found = parameters.find(name); found != parameters.end()) return found->second;
    if (!outer) user.Fail(fmt::format("unknown parameter '{}'", name));
    return outer->Parameter(name, user);
}

void Scope::Bind(const Yaml& id, const Target& target) {
    if (!ids.emplace(id.Text(), Binding{{target}}).second) id.Fail("the id '" + id.Text() + "' is used twice");
    for (Scope* around = outer; around; around = around->outer) {
        // Seen from an outer scope the id is a list, to which each round adds its node in order. A
        // single node of that name out there is a clash.
        Binding& rounds = around->ids.try_emplace(id.Text(), Binding{.isList = true}).first->second;
        if (!rounds.isList) id.Fail("the id '" + id.Text() + "' is used twice");
        rounds.targets.push_back(target);
    }
}

Scope::Binding Scope::Find(std::string_view path) const {
    const size_t dot = path.find('.');
    const auto found = ids.find(path.substr(0, dot));
    if (found == ids.end()) {
        // The whole path goes on to the next scope, but only if its first part is unknown here. A
        // nearer id hides a farther one even when the rest of the path leads nowhere.
        const Scope* const next = outer ? outer : base;
        return next ? next->Find(path) : Binding();
    }
    if (dot == std::string_view::npos) return found->second;

    Binding result{.isList = found->second.isList};
    for (const Target& target : found->second.targets) {
        const Binding inner = target.inner ? target.inner->Find(path.substr(dot + 1)) : Binding();
        result.targets.insert(result.targets.end(), inner.targets.begin(), inner.targets.end());
        result.isList |= inner.isList;
    }
    return result;
}

std::optional<MarkedReference> MarkedReference::Read(const Yaml& value) {
    if (!value.IsScalar() || value.IsQuoted() || !value.Text().starts_with(MarkStart)) return std::nullopt;
    const std::string& text = value.Text();
    // stoul stops at the colon, so `$#3:list.content` gives scope 3 and the path "list.content".
    return MarkedReference{std::stoul(text.substr(MarkStart.size())), text.substr(text.find(':') + 1)};
}

} // namespace pack
