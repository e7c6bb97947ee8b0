"""Reads calendar exports with the icalendar package and checks them.

Usage: check_calendar_export.py <case> <file> [<case> <file> ...]
Cases: allday, timed, weekly, both. Title and notes are fixed by the test
that wrote the files. Exits non-zero with a message on the first mismatch.
"""
import datetime
import sys

import icalendar

TITLE = 'Платёж; по "кредитке", \\ срочно'
NOTES = "Строка 1\nСтрока 2, с запятой; и точкой с запятой \\"


def fail(message):
    print(message)
    sys.exit(1)


def expect(actual, wanted, what):
    if actual != wanted:
        fail(f"{what}: {actual!r} != {wanted!r}")


def components(calendar, name):
    return [c for c in calendar.walk() if c.name == name]


def check_texts(component):
    expect(str(component["SUMMARY"]), TITLE, "summary")
    expect(str(component["DESCRIPTION"]), NOTES, "description")


def alarm_trigger(component):
    alarms = [c for c in component.subcomponents if c.name == "VALARM"]
    expect(len(alarms), 1, "alarms")
    return alarms[0]["TRIGGER"].dt


def check(case, path):
    with open(path, "rb") as f:
        data = f.read()
    for line in data.split(b"\r\n"):
        if len(line) > 75:
            fail(f"line longer than 75 octets: {line!r}")
    calendar = icalendar.Calendar.from_ical(data)
    events = components(calendar, "VEVENT")
    todos = components(calendar, "VTODO")
    if case == "allday":
        expect((len(events), len(todos)), (1, 0), "components")
        event = events[0]
        expect(event["DTSTART"].dt, datetime.date(2025, 3, 10), "all-day start")
        expect(event["DTEND"].dt, datetime.date(2025, 3, 11), "all-day end")
        expect(alarm_trigger(event), datetime.timedelta(hours=9), "all-day alarm")
        expect("RRULE" in event, False, "no rule")
        check_texts(event)
    elif case in ("timed", "weekly"):
        expect((len(events), len(todos)), (1, 0), "components")
        event = events[0]
        start = event["DTSTART"].dt
        expect((start.hour, start.minute), (18, 30), "local start")
        expect(str(start.tzinfo), "Europe/Berlin", "zone")
        expect(event["DTEND"].dt - start, datetime.timedelta(minutes=30), "length")
        expect(alarm_trigger(event), datetime.timedelta(0), "alarm at the start")
        if case == "weekly":
            rule = event["RRULE"]
            expect((rule["FREQ"], rule["INTERVAL"]), (["WEEKLY"], [1]), "rule")
        expect(len(components(calendar, "VTIMEZONE")), 1, "VTIMEZONE")
        check_texts(event)
    elif case == "both":
        expect((len(events), len(todos)), (1, 1), "components")
        todo = todos[0]
        due = todo["DUE"].dt
        expect((due.hour, due.minute), (18, 30), "due")
        expect(alarm_trigger(todo), datetime.timedelta(0), "to-do alarm")
        rule = todo["RRULE"]
        expect((rule["FREQ"], rule["INTERVAL"]), (["YEARLY"], [1]), "to-do rule")
        expect(events[0]["RRULE"]["FREQ"], ["YEARLY"], "event rule")
        if todo["UID"] == events[0]["UID"]:
            fail("the to-do and the event share a UID")
        check_texts(todo)
        check_texts(events[0])
    else:
        fail(f"unknown case {case}")


def main(arguments):
    for case, path in zip(arguments[0::2], arguments[1::2]):
        check(case, path)


if __name__ == "__main__":
    main(sys.argv[1:])
