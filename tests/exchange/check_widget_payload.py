"""Checks a widget payload file against the tables of its format.

Usage: check_widget_payload.py <widget-goals.json>
Every record's required keys must be present with their JSON types; optional
keys, when present, must have theirs; null never appears; the flags that are
"true or absent" are never false. Exits non-zero with a message on the first
mismatch.
"""
import json
import re
import sys

UUID = re.compile(r"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
POSES = {"idle", "nextStep", "planDone", "milestone", "achieved", "paused", "hatTrick", "sleeping", "justWoke", "tired"}


def fail(message):
    print(message)
    sys.exit(1)


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def is_num(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def is_id(v):
    return isinstance(v, str) and UUID.match(v) is not None


TYPES = {"int": is_int, "num": is_num, "str": lambda v: isinstance(v, str), "bool": lambda v: isinstance(v, bool),
         "id": is_id, "obj": lambda v: isinstance(v, dict), "list": lambda v: isinstance(v, list),
         "true": lambda v: v is True}


def record(value, where, required, optional):
    if not isinstance(value, dict):
        fail(f"{where}: not an object")
    for key, kind in required.items():
        if key not in value:
            fail(f"{where}: missing {key}")
        if not TYPES[kind](value[key]):
            fail(f"{where}.{key}: not {kind}: {value[key]!r}")
    for key, kind in optional.items():
        if key in value and not TYPES[kind](value[key]):
            fail(f"{where}.{key}: not {kind}: {value[key]!r}")


def state(value, where):
    record(value, where, {"headline": "str", "pose": "str", "hatTrick": "bool"},
           {"fraction": "num", "value": "str", "nextStep": "str"})
    if value["pose"] not in POSES:
        fail(f"{where}.pose: {value['pose']}")


def main(path):
    text = open(path, encoding="utf-8").read()
    if "null" in text:
        fail("null written")
    payload = json.loads(text)
    record(payload, "payload",
           {"version": "int", "generatedAt": "num", "goals": "list", "dayKey": "int", "timeZoneID": "str",
            "toviEnabled": "bool", "processed": "list", "language": "str", "days": "list"},
           {"toviSleep": "obj", "toviLastAction": "num", "toviRating": "obj", "toviLooks": "obj", "demo": "true"})
    for i, goal in enumerate(payload["goals"]):
        where = f"goals[{i}]"
        record(goal, where, {"id": "id", "title": "str", "sphere": "str", "kind": "str", "headline": "str",
                             "hasPhoto": "bool", "current": "obj", "sphereKey": "str"},
               {"fraction": "num", "value": "str", "caption": "str", "paused": "true", "achieved": "true",
                "action": "obj", "sport": "true"})
        state(goal["current"], where + ".current")
        if "action" in goal:
            action = goal["action"]
            record(action, where + ".action", {"kind": "str", "label": "str", "doneNow": "bool", "logIDs": "list"},
                   {"targetID": "id", "flipped": "obj"})
            if action["kind"] not in {"habit", "check", "step", "result", "number", "counter"}:
                fail(f"{where}.action.kind")
            if "flipped" in action:
                if action["kind"] not in {"habit", "check", "step"}:
                    fail(f"{where}.action: flipped on a {action['kind']} action")
                state(action["flipped"], where + ".action.flipped")
            if not all(is_id(v) for v in action["logIDs"]):
                fail(f"{where}.action.logIDs")
    if len(payload["days"]) != 7:
        fail("days: not seven lists")
    for d, day in enumerate(payload["days"]):
        where = f"days[{d}]"
        record(day, where, {"dayKey": "int", "habits": "list", "done": "int", "planned": "int"}, {})
        for h, habit in enumerate(day["habits"]):
            at = f"{where}.habits[{h}]"
            record(habit, at, {"id": "id", "title": "str", "icon": "str", "color": "str", "state": "str", "unit": "str"},
                   {"measure": "str", "target": "int", "amount": "int", "measureUnit": "str", "step": "int",
                    "timed": "true", "auto": "true", "span": "obj", "stamp": "obj"})
            if habit["state"] not in {"done", "pending", "skipped"} or habit["unit"] not in {"day", "week", "month"}:
                fail(f"{at}: state or unit")
            if "span" in habit:
                record(habit["span"], at + ".span", {"start": "int", "end": "int", "target": "int", "marked": "list"}, {})
            if "stamp" in habit:
                if d != 0:
                    fail(f"{at}: a stamp outside today's list")
                record(habit["stamp"], at + ".stamp", {"timestamp": "num", "deviceID": "str"}, {})
    if not all(is_id(v) for v in payload["processed"]):
        fail("processed")


if __name__ == "__main__":
    main(sys.argv[1])
