#!/usr/bin/python3
# Reads an iCalendar file (RFC 5545) with python3-icalendar, a reader independent of the libical that writes
# Vantrel's, and prints what it found as JSON for the tests: each event's start and its alarms, and every property
# the reader could not parse. Debian's python3 is named whole: the package installs the module for it alone.
# Usage: read_calendar.py FILE.ics
import datetime
import json
import sys

import icalendar


def values(component, name):
    found = component.get(name)
    if found is None:
        return []
    return found if isinstance(found, list) else [found]


def trigger(value):
    # A duration counted from the event's start or end, or a date and time of its own.
    if isinstance(value.dt, datetime.timedelta):
        return {"related": value.params.get("RELATED", "START"), "seconds": int(value.dt.total_seconds())}
    return {"at": value.dt.isoformat()}


def main():
    with open(sys.argv[1], "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    errors = []
    for component in calendar.walk():
        errors += ["%s: %s %s" % (component.name, key, error) for key, error in component.errors]
    events = []
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        alarms = []
        for alarm in event.walk("VALARM"):
            alarms.append({
                "action": [str(v) for v in values(alarm, "ACTION")],
                "trigger": [trigger(v) for v in values(alarm, "TRIGGER")],
                "description": [str(v) for v in values(alarm, "DESCRIPTION")],
            })
        events.append({
            "uid": str(event.get("UID")),
            "start": start.isoformat(),
            "all_day": not isinstance(start, datetime.datetime),
            "alarms": alarms,
        })
    json.dump({"version": str(calendar.get("VERSION")), "events": events, "errors": errors}, sys.stdout)


main()
