#pragma once

namespace orv::core {

// The three candidate screens write the same table with different derived columns: the
// municipal screen (also state-parliament constituencies), the direct election of one person,
// and the state list of a state-parliament election.
enum class CandidateKind { Municipal, Direct, StateList };

} // namespace orv::core
