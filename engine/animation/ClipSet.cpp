/*
 * Builds a clip set from its written form: the base layer from the top level, then one more for
 * each entry under `layers`. All the states of a layer are read before its start and transitions,
 * which point into the vector of states and would be left dangling if it grew. The order of the
 * transitions is their priority when the machine looks for an open one. Decode offers all this to
 * the asset system, with null for text that does not parse and an exception for wrong content.
 */
#include "engine/animation/ClipSet.h"

#include "engine/animation/ClipReader.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/util/Strings.h"

#include <map>

namespace engine {
namespace {

using namespace ClipReader;
using Test = Condition::Test;

/// Takes "Name", "not Name" or a comparison such as "Name == 2".
Condition ReadCondition(const Value& written) {
    static const std::map<std::string, Test> tests{
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};
    const std::vector<std::string> words = Split(written.AsString(), " ");
    // A bare name keeps the default test, not equal to 0, so it holds for a set bool or trigger
    // and for any other number but 0.
    if (words.size() == 1 && !words[0].empty()) return {words[0]};
    if (words.size() == 2 && words[0] == "not") return {words[1], Test::Equal};
    // The number is tested here so that the line below can take it without asking again.
    Require(words.size() == 3 && tests.contains(words[1]) && ParseInt(words[2]), written.Dump() + " is no condition");
    return {words[0], tests.at(words[1]), *ParseInt(words[2])};
}

const Clip* ReadState(const ClipLayer& layer, const Value& name) {
    const Clip* state = layer.Find(name.AsString());
    Require(state != nullptr, "unknown state " + name.Dump());
    return state;
}

void AddTransitions(ClipLayer& layer, const Value& written) {
    AllowOnly(written, {"from", "to", "when", "after", "blend"});
    Transition transition{.to = ReadState(layer, written["to"]), .blend = written["blend"].AsFloat()};
    for (const Value& condition : OneOrMany(written["when"])) {
        transition.conditions.push_back(ReadCondition(condition));
    }
    // Without conditions the default is to wait until the state has played through once. With
    // conditions the transition may be taken at once.
    transition.after = written["after"].AsFloat(transition.conditions.empty() ? 1 : 0);
    // Without `from` there is one transition that holds for any state. A list of two states gives
    // two transitions that differ only in where they start.
    if (!written.Has("from")) layer.transitions.push_back(transition);
    for (const Value& from : OneOrMany(written["from"])) {
        transition.from = ReadState(layer, from);
        layer.transitions.push_back(transition);
    }
}

/// The transitions that a state gives in short, with `on`, `while` and `next`.
void AddShortTransitions(ClipLayer& layer, const Clip& state, const Value& written) {
    const float blend = written["blend"].AsFloat();
    for (const Value& trigger : OneOrMany(written["on"])) {
        // Put in front, so these are tried before the transitions already in the list. If two
        // states both have `on`, the later state's comes first.
        layer.transitions.insert(layer.transitions.begin(), {nullptr, &state, {ReadCondition(trigger)}, 0, blend});
    }
    if (written.Has("while")) {
        Require(layer.start != nullptr, "`while` needs a start state");
        const std::string flag = written["while"].AsString();
        // A pair: from the start state while the flag is not 0, and back as soon as it is. Neither
        // waits for a clip to end.
        layer.transitions.push_back({layer.start, &state, {{flag, Test::NotEqual}}, 0, blend});
        layer.transitions.push_back({&state, layer.start, {{flag, Test::Equal}}, 0, blend});
    }
    // The 1 lets the state play through once before it leads on.
    if (written.Has("next")) layer.transitions.push_back({&state, ReadState(layer, written["next"]), {}, 1, blend});
}

ClipLayer ReadLayer(std::string_view name, const Value& written, AssetSource& assets) {
    AllowOnly(written, {"states", "start", "transitions", "restore", "layers"});
    ClipLayer layer;
    layer.name = name;
    layer.restores = written["restore"].AsBool();
    for (const auto& [stateName, state] : written["states"].Entries()) {
        layer.states.push_back(ReadClip(stateName, state, assets));
    }
    Require(!layer.states.empty(), "there are no states");

    // Three cases: without the key the first state starts, with null none does, and otherwise the
    // named one must exist.
    const Value* start = written.Find("start");
    if (!start) layer.start = &layer.states.front();
    if (start && !start->IsNull()) layer.start = ReadState(layer, *start);
    for (const Value& transition : written["transitions"].Items()) {
        AddTransitions(layer, transition);
    }
    // Comes after the written transitions, so those have priority over `while` and `next`, but not
    // over `on`.
    for (const Clip& state : layer.states) {
        AddShortTransitions(layer, state, written["states"][state.name]);
    }
    // Moving a vector hands over its storage, so the pointers to the states stay valid in the
    // returned layer.
    return layer;
}

std::shared_ptr<Asset> Decode(const std::string&, std::string bytes, AssetSource& assets) {
    const std::optional<Value> written = Value::Parse(bytes);
    return written ? std::make_shared<ClipSet>(*written, assets) : nullptr;
}

const AssetDecoder decoder{ClipSet::Kind, Decode};

} // namespace

bool Condition::HoldsFor(int actual) const {
    switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::Less: return actual < value;
    case Test::Greater: return actual > value;
    }
    return false;
}

// The pointer leads into `states` and holds only as long as that vector is not changed.
const Clip* ClipLayer::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &Clip::name);
    return found == states.end() ? nullptr : &*found;
}

ClipSet::ClipSet(const Value& written, AssetSource& assets) {
    m_Layers.push_back(ReadLayer(BaseLayerName, written, assets));
    for (const auto& [name, layer] : written["layers"].Entries()) {
        m_Layers.push_back(ReadLayer(name, layer, assets));
    }
}

} // namespace engine
