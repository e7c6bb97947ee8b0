"""Reads calendar exports with the icalendar package and checks what a
calendar application would show against what the export sheet showed.

Usage: check_calendar_export.py <expectations.json>

The file holds a list of objects, one per exported file:
  file     the .ics file
  event    whether it holds an event; todo: whether it holds a to-do
  day      "YYYY-MM-DD", the day shown
  minutes  the time shown (minutes after midnight), or null for all-day
  zone     the zone the times must name ("UTC" for times in UTC; "GMT+09:30"
           for a fixed offset east of UTC); the moment meant is the day and
           time shown in that zone, as the zone database on this computer
           has it
  title, notes   the texts the file must carry ("" notes: none)
  repeat   "", "WEEKLY", "MONTHLY" or "YEARLY"
Prints what differs and exits non-zero on the first file that differs.
"""
import datetime
import itertools
import json
import re
import sys

import icalendar
import pytz
from dateutil import rrule

UTC = datetime.timezone.utc


class Mismatch(Exception):
    pass


def expect(actual, wanted, what):
    if actual != wanted:
        raise Mismatch(f"{what}: {actual!r} != {wanted!r}")


def components(calendar, name):
    return [c for c in calendar.walk() if c.name == name]


def check_lines(data):
    expect(data.endswith(b"\r\n"), True, "ends with CRLF")
    for line in data[:-2].split(b"\r\n"):
        if len(line) > 75:
            raise Mismatch(f"line longer than 75 octets: {line!r}")
        # RFC 5545 allows no control character in a content line but the tab.
        if re.search(rb"[\x00-\x08\x0a-\x1f\x7f]", line):
            raise Mismatch(f"control character in {line!r}")


def check_zones(data, calendar):
    """Every TZID a property names has its VTIMEZONE (RFC 5545 3.2.19)."""
    unfolded = data.replace(b"\r\n ", b"").decode("utf-8")
    named = {quoted or plain for quoted, plain in
             re.findall(r'^[A-Z-]+;(?:[^:]*;)?TZID=(?:"([^"]*)"|([^;:,"]*))[;:]', unfolded, re.M)}
    defined = {str(z["TZID"]) for z in components(calendar, "VTIMEZONE")}
    for zone in named:
        if not zone:
            raise Mismatch("a TZID without a zone")
        if zone not in defined:
            raise Mismatch(f"TZID {zone} has no VTIMEZONE")
    expect(defined - named, set(), "VTIMEZONE blocks that nothing names")


def block_zone(calendar, name):
    for zone in components(calendar, "VTIMEZONE"):
        if str(zone["TZID"]) == name:
            return zone.to_tz()
    raise Mismatch(f"no VTIMEZONE {name}")


def zone_rules(name):
    """The system database's rules of a zone, or a fixed offset for the
    "GMT+09:30" form."""
    fixed = re.fullmatch(r"GMT([+-])(\d{1,2})(?::(\d\d))?", name)
    if fixed:
        offset = datetime.timedelta(hours=int(fixed[2]), minutes=int(fixed[3] or 0))
        return datetime.timezone(offset if fixed[1] == "+" else -offset)
    return pytz.timezone(name)


def rfc_moment(rules, local):
    """The moment a local time names by RFC 5545 3.3.5: the first of a time
    the clocks show twice; a time they skip read with the offset before."""
    if not hasattr(rules, "localize"):
        return local.replace(tzinfo=rules).astimezone(UTC)
    found = []
    for is_dst in (True, False):
        moment = rules.localize(local, is_dst=is_dst).astimezone(UTC)
        if moment.astimezone(rules).replace(tzinfo=None) == local:
            found.append(moment)
    if found:
        return min(found)
    before = rules.localize(local - datetime.timedelta(days=1)).utcoffset()
    return (local - before).replace(tzinfo=UTC)


def shown_once(rules, local):
    """Whether the zone's clocks show the local time at one moment only (not
    in an hour they repeat or skip)."""
    if not hasattr(rules, "localize"):
        return True
    found = set()
    for is_dst in (True, False):
        moment = rules.localize(local, is_dst=is_dst).astimezone(UTC)
        if moment.astimezone(rules).replace(tzinfo=None) == local:
            found.add(moment)
    return len(found) == 1


def moment_of(calendar, prop):
    """A timed value's moment as its own file says: UTC, or its local time
    by the file's VTIMEZONE."""
    value = prop.dt
    if "TZID" not in prop.params:
        expect(value.utcoffset(), datetime.timedelta(0), "a time without a zone is in UTC")
        return value.astimezone(UTC)
    return rfc_moment(block_zone(calendar, prop.params["TZID"]), value.replace(tzinfo=None))


def check_time(calendar, prop, expected, what, others=lambda rules, shown: []):
    """A timed value: its local day and time, its zone, and the moment its
    own VTIMEZONE makes of them. `others` gives the component's other local
    times, for a zone's rules and the local time shown."""
    value = prop.dt
    if not isinstance(value, datetime.datetime) or value.tzinfo is None:
        raise Mismatch(f"{what}: {value!r} is not a time in a zone")
    day = datetime.date.fromisoformat(expected["day"])
    minutes = expected["minutes"]
    shown = datetime.datetime.combine(day, datetime.time(minutes // 60, minutes % 60))
    if expected["zone"] != "UTC" and "TZID" not in prop.params:
        # Readers disagree on a local time the clocks repeat or skip: an item
        # that never repeats is then written in UTC, at the moment RFC 5545
        # makes of the local time.
        rules = zone_rules(expected["zone"])
        if expected["repeat"]:
            raise Mismatch(f"{what}: a repeating item in UTC would not keep its time")
        if all(shown_once(rules, local) for local in [shown] + others(rules, shown)):
            raise Mismatch(f"{what}: in UTC although its times are shown once")
        expect(value.astimezone(UTC), rfc_moment(rules, shown), f"{what} moment in UTC")
        return
    expect((value.date(), value.hour * 60 + value.minute), (day, minutes), f"{what} as shown")
    if expected["zone"] == "UTC":
        moment = shown.replace(tzinfo=UTC)
        expect("TZID" in prop.params, False, f"{what} names no zone")
        expect(value.utcoffset(), datetime.timedelta(0), f"{what} in UTC")
        expect(value, moment, f"{what} moment")
        return
    expect(prop.params.get("TZID"), expected["zone"], f"{what} zone")
    moment = rfc_moment(zone_rules(expected["zone"]), shown)
    expect(moment_of(calendar, prop), moment, f"{what} moment by the file's VTIMEZONE")


def alarm_triggers(component):
    return [a["TRIGGER"] for a in component.subcomponents if a.name == "VALARM"]


def check_texts(component, expected):
    expect(str(component["SUMMARY"]), expected["title"], "summary")
    if expected["notes"]:
        expect(str(component["DESCRIPTION"]), expected["notes"], "description")
    else:
        expect("DESCRIPTION" in component, False, "no description")


def check_rule(component, expected):
    if not expected["repeat"]:
        expect("RRULE" in component, False, "no rule")
        return
    rule = component["RRULE"]
    expect((rule["FREQ"], rule.get("INTERVAL")), ([expected["repeat"]], [1]), "rule")


def check_event(calendar, event, expected):
    day = datetime.date.fromisoformat(expected["day"])
    if expected["minutes"] is None:
        expect(event["DTSTART"].dt, day, "all-day start")
        expect(event["DTEND"].dt, day + datetime.timedelta(days=1), "all-day end")
        triggers = alarm_triggers(event)
        expect([t.dt for t in triggers], [datetime.timedelta(hours=9)], "alarm at 09:00")
    else:
        def end(rules, shown):
            if not hasattr(rules, "localize"):
                return []
            return [(rfc_moment(rules, shown) + datetime.timedelta(seconds=1800)).astimezone(rules).replace(tzinfo=None)]

        check_time(calendar, event["DTSTART"], expected, "start", end)
        # 1800 seconds, also across a clock change: an end in the start's
        # zone, or in UTC with a start in UTC, or a duration.
        if "DTEND" in event:
            expect("DURATION" in event, False, "an end and a duration")
            expect(event["DTEND"].params.get("TZID"), event["DTSTART"].params.get("TZID"), "end zone")
            expect(moment_of(calendar, event["DTEND"]) - moment_of(calendar, event["DTSTART"]),
                   datetime.timedelta(seconds=1800), "length")
        else:
            expect(event["DURATION"].dt, datetime.timedelta(seconds=1800), "duration")
        expect([t.dt for t in alarm_triggers(event)], [datetime.timedelta(0)], "alarm at the start")
    check_texts(event, expected)
    check_rule(event, expected)


def wall(value):
    """A DATE or DATE-TIME value as a time on its own clock."""
    if isinstance(value, datetime.datetime):
        return value.replace(tzinfo=None)
    return datetime.datetime.combine(value, datetime.time())


def check_repetitions(todo, expected):
    """Repetitions are counted from DTSTART (RFC 5545 3.8.5.3): the due days
    (and times) they give are those the rule gives from the due day, as the
    event's are, for twelve years."""
    start, due = wall(todo["DTSTART"].dt), wall(todo["DUE"].dt)
    starts = rrule.rrulestr(todo["RRULE"].to_ical().decode(), dtstart=start)
    dues = [s + (due - start) for s in itertools.islice(starts, 160)]
    wanted = list(itertools.islice(
        rrule.rrulestr(f"FREQ={expected['repeat']};INTERVAL=1", dtstart=due), len(dues)))
    if dues != wanted:
        first = next(i for i in range(len(dues)) if dues[i] != wanted[i])
        raise Mismatch(f"repetition {first} due {dues[first]}, the rule from the due day gives {wanted[first]}")


def check_todo(calendar, todo, expected):
    day = datetime.date.fromisoformat(expected["day"])
    if expected["minutes"] is None:
        expect(todo["DUE"].dt, day, "due day")
        if expected["repeat"]:
            # The start comes before the due day (RFC 5545 3.8.2.3).
            expect(todo["DTSTART"].dt if "DTSTART" in todo else None, day - datetime.timedelta(days=1),
                   "a repeating to-do starts the day before")
            check_repetitions(todo, expected)
        elif "DTSTART" in todo:
            raise Mismatch("an all-day to-do with a start")
        expect(alarm_triggers(todo), [], "no alarm without a time")
    else:
        def midnights(rules, shown):
            return [datetime.datetime.combine(shown.date() - datetime.timedelta(days=n), datetime.time()) for n in (0, 1)]

        check_time(calendar, todo["DUE"], expected, "due", midnights)
        start = todo["DTSTART"]
        if not isinstance(start.dt, datetime.datetime):
            raise Mismatch("the start is not a time like the due time (RFC 5545 3.8.2.3)")
        expect(start.params.get("TZID"), todo["DUE"].params.get("TZID"), "start zone")
        start_moment, due_moment = moment_of(calendar, start), moment_of(calendar, todo["DUE"])
        if not start_moment < due_moment:
            raise Mismatch(f"due {todo['DUE'].dt} is not later than the start {start.dt}")
        if expected["zone"] != "UTC":
            start_day = start_moment.astimezone(zone_rules(expected["zone"])).date()
        else:
            start_day = start_moment.date()
        expect(start_day in (day, day - datetime.timedelta(days=1)), True, f"start {start.dt} near the due day")
        if expected["repeat"]:
            check_repetitions(todo, expected)
        triggers = alarm_triggers(todo)
        expect([(t.dt, t.params.get("RELATED")) for t in triggers], [(datetime.timedelta(0), "END")],
               "alarm at the due time")
    check_texts(todo, expected)
    check_rule(todo, expected)


def check(expected):
    with open(expected["file"], "rb") as f:
        data = f.read()
    check_lines(data)
    calendar = icalendar.Calendar.from_ical(data)
    check_zones(data, calendar)
    events = components(calendar, "VEVENT")
    todos = components(calendar, "VTODO")
    expect((len(events), len(todos)), (int(expected["event"]), int(expected["todo"])), "components")
    for event in events:
        check_event(calendar, event, expected)
    for todo in todos:
        check_todo(calendar, todo, expected)
    if events and todos and events[0]["UID"] == todos[0]["UID"]:
        raise Mismatch("the to-do and the event share a UID")


def main(arguments):
    with open(arguments[0], encoding="utf-8") as f:
        cases = json.load(f)
    for expected in cases:
        try:
            check(expected)
        except Mismatch as mismatch:
            print(f"{expected['name']}: {mismatch}")
            sys.exit(1)


if __name__ == "__main__":
    main(sys.argv[1:])
