/*
 * Returns the saved user id, first storing a new hyphenated UUID if it is empty.
 */
#include "foundation/utils/user_helper.h"

#include "foundation/player_state/save_data.h"
#include "platform/core/uuid.h"

namespace zb {

std::string UserHelper::GetUserId() {
    if (SaveData::UserId().empty()) SaveData::SetUserId(Uuid::New().Hyphenated());
    return SaveData::UserId();
}

}  // namespace zb
