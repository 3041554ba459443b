"""Record builders shared by the table generator: one call per skill, book page, curse or achievement.

Descriptions mark each number the player should notice with braces, "{5}" or "{+3}" or "{30%}"; the builder
turns every mark into the highlight colour, so the marks are also what the description test compares with the
record's values.
"""

import re

HIGHLIGHT = "#DE5C00"
CURSE_COLOUR = "#840004"

# Results that read AnimationName at their own position even when no animation plays.
READS_ANIMATION = {"HurtRandomEnemy", "KillPositionEnemy"}


def highlight(text):
    return re.sub(r"\{([^{}]+)\}", lambda m: f"<color={HIGHLIGHT}>{m.group(1)}</color>", text)


def pairs(items):
    return [a for a, _ in items], [b for _, b in items]


def skill_record(sid, name, system, skill_type, stage, triggers, results, text, anims=(), tags=(), need_unlock=0):
    trigger_tags, trigger_values = pairs(triggers)
    result_tags, result_values = pairs(results)
    anim_names, anim_places = pairs(anims)
    # An enemy result at position k reads AnimationName[k]: repeat the last animation up to there.
    plays_on_others = "OtherEnemy" in anim_places
    for k, tag in enumerate(result_tags):
        if tag in READS_ANIMATION or (tag == "HurtPositionEnemy" and plays_on_others):
            if not anim_names:
                raise ValueError(f"{sid}: {tag} needs an animation")
            while len(anim_names) <= k:
                anim_names.append(anim_names[-1])
                anim_places.append(anim_places[-1])
    return {
        "SID": sid,
        "Name": name,
        "Introduction": highlight(text),
        "SkillType": skill_type,
        "TriggerStage": stage,
        "TriggerTag": trigger_tags,
        "TriggerValue": trigger_values,
        "ResultTag": result_tags,
        "ResultValue": result_values,
        "HaveAnimation": 1 if anim_names else 0,
        "AnimationName": anim_names,
        "AnimationObjectTag": anim_places,
        "SystemType": system,
        "TagType": list(tags),
        "NeedUnlock": need_unlock,
    }


def shop(sid, name, elements, quality, categories, stage, triggers, results, text, anims=(), tags=(), needs="Null"):
    return skill_record(sid, name, "Skill", [elements, str(quality), categories, needs], stage, triggers, results,
                        text, anims, tags)


def book(sid, name, elements, chapter, categories, stage, triggers, results, text, anims=(), achievement_only=False):
    return skill_record(sid, name, "Book", [elements, str(chapter), categories, "Null"], stage, triggers, results,
                        text, anims, need_unlock=1 if achievement_only else 0)


def curse(sid, name, effect, categories, stage, triggers, results, text, anims=()):
    record = skill_record(sid, name, "Curse", ["10", str(effect), categories, "Null"], stage, triggers, results, text,
                          anims)
    record["Introduction"] = f"<color={CURSE_COLOUR}>{record['Introduction']}</color>"
    return record


def achievement(aid, name, text, stage, tag, value, reward, kind="Achievement", save_check=False):
    return {
        "AID": aid,
        "Name": name,
        "Introduction": text,
        "TriggerStage": stage,
        "TriggerTag": tag,
        "TriggerValue": value,
        "Type": kind,
        "IsSaveCheck": "1" if save_check else "0",
        "Reward": reward,
    }
